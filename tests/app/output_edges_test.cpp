// Outputs and inputs at the edges, through the program as a user would drive
// it, as root and as an unprivileged user: special files, modes and owners,
// symbolic links, the UG folder, file names, memory. A case that fails must
// leave every file, mode, link and folder as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "program_folder.h"

namespace {

namespace fs = std::filesystem;
using strevo::test::ProgramFolder;
using strevo::test::ReadFile;

// Bit flags: kBoth is kRoot | kUnprivileged, and the run loop tests each case with &.
enum Who { kRoot = 1, kUnprivileged = 2, kBoth = 3 };

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct EdgeCase {
  const char* name;
  // Holds a Who mask as a plain int, so kBoth fits.
  int who;
  std::string setup;       // shell, as the user of the run
  std::string root_setup;  // shell, as root (only where the suite runs as root)
  std::string command;
  int status;
  std::string message;  // part of the console text
  // Checks of a case that succeeds; a failing case must change nothing.
  std::function<void(const ProgramFolder&, const std::string& console)> check;
};

// lstat does not follow links, so a link, FIFO or device reports its own type and mode.
struct stat Stat(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

// The cases that save in the native format compare against this text, which requires the saved
// file to match the input byte for byte.
std::string Sample() {
  return ReadFile(fs::path(STREVO_FIXTURES) / "../../samples/blade.txt");
}

// Quoted so that a path with spaces survives the shell.
const std::string kGenerator =
    "'" + (fs::path(STREVO_BINARY).parent_path() / "blade_generator").string() + "'";
const std::string kLongName = std::string(250, 'n');  // with ".txt" or ".curve": 254, 256

// A world-writable sticky folder, as /tmp, holding links of another user (uid 1234).
const char kSharedFolder[] = "mkdir shared && chmod 1777 shared && ";

// Each case runs its setups, then its command. It is judged by its check when it succeeds, or by
// an unchanged snapshot when it fails.
const EdgeCase kCases[] = {
    {"/dev/null as every kind of output", kBoth, "", "",
     "strevo -o blade.txt -s /dev/null -saveturbogrid /dev/null -sug -saveapdl /dev/null", 0,
     "Saving...OK",
     [](const ProgramFolder&, const std::string&) {
       // /dev/null must still be a character device, not a regular file put in its place.
       EXPECT_TRUE(S_ISCHR(Stat("/dev/null").st_mode));
     }},
    {"a FIFO as the output", kBoth, "mkfifo pipe.txt", "",
     "cat pipe.txt > got.txt & strevo -o blade.txt -s pipe.txt; wait", 0, "Saving...OK",
     [](const ProgramFolder& dir, const std::string&) {
       // The FIFO stays a FIFO and the reader receives the whole file, so the program wrote into
       // it rather than replacing it.
       EXPECT_TRUE(S_ISFIFO(Stat(dir / "pipe.txt").st_mode));
       EXPECT_TRUE(ReadFile(dir / "got.txt") == Sample());
     }},
    {"/dev/stdout redirected into a file", kBoth, "", "",
     "strevo -o blade.txt -s /dev/stdout > out.txt; cat out.txt", 0,
     "Saving...Strevolan_file_version_2.5\r\n",
     [](const ProgramFolder& dir, const std::string&) {
       // The saved text lands between "Saving..." and "OK", because /dev/stdout shares the stream
       // of the console lines.
       const std::string out = ReadFile(dir / "out.txt");
       EXPECT_NE(out.find("Saving..." + Sample() + "OK\n"), std::string::npos);
     }},
    {"replaced files keep their mode (and owner)", kBoth,
     "echo old > keep.txt && chmod 600 keep.txt && echo old > keep.curve && chmod 640 keep.curve "
     "&& if [ $(id -u) = 0 ]; then chown 1234:1234 keep.txt; fi",
     "", "strevo -o blade.txt -s keep.txt -s keep.curve", 0, "Saving...OK",
     [](const ProgramFolder& dir, const std::string&) {
       // The replaced files keep their earlier modes rather than taking new ones.
       EXPECT_EQ(Stat(dir / "keep.txt").st_mode & 07777, 0600u);
       EXPECT_EQ(Stat(dir / "keep.curve").st_mode & 07777, 0640u);
       // Root's run gave the file to another user; the unprivileged user owns it.
       const uid_t owner = Stat(dir / "keep.txt").st_uid;
       EXPECT_TRUE(owner == 1234 || owner == strevo::test::kUnprivilegedUser) << owner;
       EXPECT_TRUE(ReadFile(dir / "keep.txt") == Sample());
     }},
    {"a new file gets the mode of the umask", kBoth, "", "",
     "umask 027; strevo -o blade.txt -s new.txt -s new.dat", 0, "Saving...OK",
     [](const ProgramFolder& dir, const std::string&) {
       // With umask 027, a mode of 0666 becomes 0640, so new files are created with 0666 and
       // narrowed by the umask.
       EXPECT_EQ(Stat(dir / "new.txt").st_mode & 07777, 0640u);
       EXPECT_EQ(Stat(dir / "new.dat").st_mode & 07777, 0640u);
     }},
    {"a symbolic link is written through and stays", kBoth,
     "echo old > real.txt && ln -s real.txt link.txt && ln -s sub/real.curve link.curve && "
     "mkdir sub",
     "", "strevo -o blade.txt -s link.txt -s link.curve", 0, "Saving...OK",
     [](const ProgramFolder& dir, const std::string&) {
       // The link is still a link, and the file it points to holds the output. The second link
       // pointed at a file that did not yet exist in "sub", and that file is now created.
       EXPECT_EQ(fs::read_symlink(dir / "link.txt"), "real.txt");
       EXPECT_TRUE(ReadFile(dir / "real.txt") == Sample());
       EXPECT_EQ(fs::read_symlink(dir / "link.curve"), "sub/real.curve");
       EXPECT_EQ(ReadFile(dir / "sub/real.curve").rfind("#", 0), 0u);
     }},
    {"a link planted in a shared folder", kBoth, "echo victim > victim.txt",
     std::string(kSharedFolder) +
         "ln -s ../victim.txt shared/out.txt && chown -h 1234 shared/out.txt",
     "strevo -o blade.txt -s shared/out.txt", 1,
     "Refused: \"shared/out.txt\" is a symbolic link of another user in a shared folder", nullptr},
    {"a folder in the slot of a UG file", kBoth,
     "echo old > o.curve && mkdir -p o_UG/3_C.dat && echo old > o_UG/1_C.dat && "
     "chmod 600 o_UG/1_C.dat && echo mine > o_UG/notes.txt",
     "", "strevo -o blade.txt -sug -s o.curve", 1,
     "Cannot write file \"o_UG/3_C.dat\": Is a directory", nullptr},
    {"a symbolic link in the slot of a UG file", kBoth,
     "echo old > o.dat && mkdir o_UG && echo mine > mine.txt && ln -s ../mine.txt o_UG/2_K.dat", "",
     "strevo -o blade.txt -sug -s o.dat", 1, "Refused: \"o_UG/2_K.dat\" is not a regular file",
     nullptr},
    {"a UG folder planted as a link in a shared folder", kBoth,
     "mkdir victim_UG && echo victim > victim_UG/1_C.dat",
     std::string(kSharedFolder) + "ln -s ../victim_UG shared/o_UG && chown -h 1234 shared/o_UG",
     "strevo -o blade.txt -sug -s shared/o.curve", 1,
     "Refused: \"shared/o_UG\" is a symbolic link of another user in a shared folder", nullptr},
    {"the UG folder replaces files and keeps the others", kBoth,
     "mkdir o_UG && echo old > o_UG/1_C.dat && chmod 600 o_UG/1_C.dat && echo mine > "
     "o_UG/notes.txt",
     "", "strevo -o blade.txt -sug -s o.geomturbo", 0, "Saving...OK",
     [](const ProgramFolder& dir, const std::string&) {
       // A file the export does not produce survives in the UG folder. A replaced point file keeps
       // mode 0600 and gets new content, and files missing before are created.
       EXPECT_EQ(ReadFile(dir / "o_UG/notes.txt"), "mine\n");
       EXPECT_EQ(Stat(dir / "o_UG/1_C.dat").st_mode & 07777, 0600u);
       EXPECT_NE(ReadFile(dir / "o_UG/1_C.dat"), "old\n");
       EXPECT_TRUE(fs::exists(dir / "o_UG/5_K.dat"));
     }},
    {"an empty file name", kBoth, "", "", "strevo -o blade.txt -s ''", 1, "No file name given",
     nullptr},
    {"names of up to 255 bytes", kBoth, "", "",
     "strevo -o blade.txt -s " + kLongName + ".txt -s " + kLongName.substr(0, 249) + ".curve", 0,
     "Saving...OK",
     [](const ProgramFolder& dir, const std::string&) {
       EXPECT_TRUE(ReadFile(dir / (kLongName + ".txt")) == Sample());
       EXPECT_TRUE(fs::exists(dir / (kLongName.substr(0, 249) + ".curve")));
     }},
    {"control bytes in a name are shown escaped", kBoth, "", "",
     "strevo -o \"$(printf 'x\\033[2J\\n.txt')\" -s out.txt", 1,
     "File \"x\\x1B[2J\\x0A.txt\" detected as Strevo-file. Reading...Cannot open file "
     "\"x\\x1B[2J\\x0A.txt\"",
     nullptr},
    {"a UG session file that ends with two lines of its own", kBoth,
     "printf 'Edge r2\\r\\n(1 2)\\r\\ny1\\r\\n-\\r\\n(3 4)\\r\\n(5 6)\\r\\n\\r\\nend of "
     "session\\r\\n' "
     "> res.txt",
     "", "strevo -o blade.txt -oug res.txt -s out.txt", 0, "as UG-file...OK",
     [](const ProgramFolder& dir, const std::string&) {
       EXPECT_NE(ReadFile(dir / "out.txt").find("      6.000\r\n"), std::string::npos);  // Y_r
     }},
    {"a remark after the settings of a native file", kBoth,
     "sed '2s/\\r$/ saved by hand\\r/' blade.txt > remark.txt", "",
     "strevo -o remark.txt -s out.txt", 0, "Saving...OK",
     [](const ProgramFolder& dir, const std::string&) {
       // The remark on the settings line is not carried into the saved copy.
       EXPECT_TRUE(ReadFile(dir / "out.txt") == Sample());
     }},
    {"a native header followed by nothing but empty lines", kBoth,
     "{ printf 'Strevolan_file_version_2.5\\r\\n  0  0  0  1  1     0.000     0.000     0.000"
     "     0.000\\r\\n'; head -c 20000000 /dev/zero | tr '\\0' '\\n'; } > empty.txt",
     "", "ulimit -v 30000; strevo -o empty.txt -s out.txt", 1,
     "File \"empty.txt\" ends at line 20000002, but expected a profile parameter", nullptr},
    {"an input larger than the memory", kBoth,
     kGenerator + " --sections 200 --points 5000 big.txt && echo old > copy.txt", "",
     "ulimit -v 30000; strevo -o big.txt -s copy.txt", 1,
     "Reading...Not enough memory to read \"big.txt\"\nFAILED\n", nullptr},
};

// The order matters. The setup runs as the user of the run, the root setup runs afterwards as root
// so it can plant links owned by uid 1234, and the snapshot is taken last so that only the
// command's changes count.
void RunCase(const EdgeCase& c, bool unprivileged) {
  const ProgramFolder dir("edges");
  dir.Write("blade.txt", Sample());
  if (unprivileged) dir.HandOver();
  if (!c.setup.empty()) {
    ASSERT_EQ(dir.Run(c.setup, unprivileged).status, 0);
  }
  if (!c.root_setup.empty()) {
    ASSERT_EQ(dir.Run(c.root_setup).status, 0);
  }
  const auto before = dir.Snapshot();
  const auto run = dir.Run(c.command, unprivileged);
  EXPECT_EQ(run.status, c.status) << run.console;
  EXPECT_NE(run.console.find(c.message), std::string::npos) << run.console;
  // Holds for every case. The control-byte case depends on it most.
  EXPECT_EQ(run.console.find('\033'), std::string::npos) << "a raw escape reached the terminal";
  // Checked after failing runs as well as successful ones.
  EXPECT_TRUE(dir.TempIsEmpty());
  const auto after = dir.Snapshot();
  // Any name containing ".strevo-" counts, at whatever position in the name.
  for (const auto& [name, description] : after) {
    EXPECT_EQ(name.find(".strevo-"), std::string::npos) << "a staged file was left: " << name;
  }
  // Successful cases change files by design, so their check replaces the snapshot comparison.
  if (c.check) {
    c.check(dir, run.console);
  } else {
    EXPECT_EQ(after, before) << "a failed run changed the user's files";
  }
}

TEST(OutputEdgesTest, EveryCaseAsRootAndAsAnUnprivilegedUser) {
  const bool root = ::geteuid() == 0;
  for (const EdgeCase& c : kCases) {
    // The two single bits are tried in turn, and a case runs only for the users its mask names.
    for (const Who who : {kRoot, kUnprivileged}) {
      if ((c.who & who) == 0) continue;
      // Without root there is one user, and no other to plant a link.
      if (!root && (who == kRoot || !c.root_setup.empty())) continue;
      // The address sanitizer reserves more address space than any limit leaves.
      if (kSanitized && c.command.find("ulimit -v") != std::string::npos) continue;
      SCOPED_TRACE(std::string(c.name) + (who == kRoot ? " (root)" : " (unprivileged)"));
      // Without root, the unprivileged variant receives false and runs as the invoking user,
      // without a hand-over.
      RunCase(c, root && who == kUnprivileged);
    }
  }
}

}  // namespace
