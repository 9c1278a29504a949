#pragma once

namespace strevo {

// First lines of the reverse-engineering file versions.
inline constexpr const char* kReverseVersion1 = "#Strevo_reverse_engineering_file_version_1";
inline constexpr const char* kReverseVersion2 = "#Strevo_reverse_engineering_file_version_2";
inline constexpr const char* kReverseVersion21 = "#Strevo_reverse_engineering_file_version_2.1";
inline constexpr const char* kReverseVersion22 = "#Strevo_reverse_engineering_file_version_2.2";

// Spline kinds of version 2.x as the reader compares them (lower case).
inline constexpr const char* kApproximate4 = "spline_approximate_points: 4";
inline constexpr const char* kInterpolate4 = "spline_interpolate_points: 4";
inline constexpr const char* kInterpolate3 = "spline_interpolate_points: 3";

// Curve parameters of the inner points that an interpolating spline is written by.
inline constexpr long double kInterpolateAt1 = 0.33L;
inline constexpr long double kInterpolateAt2 = 0.67L;
inline constexpr long double kInterpolateMiddle = 0.5L;

}  // namespace strevo
