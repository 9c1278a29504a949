/*
 * Turns named shapes into the bytes of a STEP or IGES file. CadFileBytes opens an XCAF document,
 * adds each shape under a label carrying its name, and writes the document with the chosen writer
 * into a file in a new temporary folder. It then reads that file back whole. OpenDocument and
 * PrivateFolder are scope guards. The folder is made after the document, so it is removed before
 * the document is closed, and both are released when a writer throws. Both writers set millimetre
 * units and name mode, so the label names reach the file.
 */
#include "cad/occt/cad_file_writer.h"

#include <stdlib.h>
#include <unistd.h>

#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace strevo {

namespace {

// A folder of the process's own for the writer's file, removed with it.
class PrivateFolder {
 public:
  PrivateFolder() {
    // mkdtemp replaces the trailing six X's in place and creates the folder with owner-only
    // permissions, so the pattern string itself becomes the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "strevo-cad-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("Cannot create a temporary folder for the CAD file");
    }
    path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    // The error_code overload reports failure into the ignored code instead of throwing out of the
    // destructor, even if the folder is already gone.
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path File(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A document of the application, closed when it goes out of scope: its labels
// and attributes refer to one another and are freed only by closing it.
class OpenDocument {
 public:
  OpenDocument() { XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document_); }
  ~OpenDocument() { XCAFApp_Application::GetApplication()->Close(document_); }
  OpenDocument(const OpenDocument&) = delete;
  OpenDocument& operator=(const OpenDocument&) = delete;
  const Handle(TDocStd_Document) & Get() const { return document_; }

 private:
  Handle(TDocStd_Document) document_;
};

void AddNamedShapes(const Handle(TDocStd_Document) & document,
                    const std::vector<NamedShape>& shapes) {
  const Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(document->Main());
  for (const NamedShape& shape : shapes) {
    // With makeAssembly false, each shape is added as one label rather than being expanded into an
    // assembly of its parts.
    const TDF_Label label = tool->AddShape(shape.shape, Standard_False);
    // The name sits on the shape's label, where the writers' name mode picks it up.
    TDataStd_Name::Set(label, TCollection_ExtendedString(shape.name.c_str()));
  }
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  // Copies the whole stream. A file that could not be opened yields an empty string, which the
  // caller rejects.
  content << in.rdbuf();
  return content.str();
}

void WriteStep(const Handle(TDocStd_Document) & document, const std::string& path) {
  // Init registers the STEP parameters, so the settings below find them.
  STEPCAFControl_Controller::Init();
  Interface_Static::SetCVal("write.step.schema", "AP214IS");
  Interface_Static::SetCVal("write.step.unit", "MM");
  STEPCAFControl_Writer writer;
  writer.SetNameMode(Standard_True);
  // STEPControl_AsIs keeps each shape's type, so wires stay wires and the solid stays a solid.
  if (!writer.Transfer(document, STEPControl_AsIs)) {
    throw std::runtime_error("The shapes cannot be transferred to STEP");
  }
  // Write returns a status code, and any status other than IFSelect_RetDone counts as failure.
  if (writer.Write(path.c_str()) != IFSelect_RetDone) {
    throw std::runtime_error("The STEP file cannot be written");
  }
}

void WriteIges(const Handle(TDocStd_Document) & document, const std::string& path) {
  // Registers the IGES parameters before they are set below.
  IGESControl_Controller::Init();
  Interface_Static::SetCVal("write.iges.unit", "MM");
  // Solids as solids (MSBO entities), not as loose trimmed surfaces.
  Interface_Static::SetIVal("write.iges.brep.mode", 1);
  IGESCAFControl_Writer writer;
  writer.SetNameMode(Standard_True);
  if (!writer.Transfer(document))
    throw std::runtime_error("The shapes cannot be transferred to IGES");
  if (!writer.Write(path.c_str())) throw std::runtime_error("The IGES file cannot be written");
}

}  // namespace

std::string CadFileBytes(const std::vector<NamedShape>& shapes, CadFileKind kind) {
  const OpenDocument open;
  const Handle(TDocStd_Document)& document = open.Get();
  AddNamedShapes(document, shapes);
  const PrivateFolder folder;
  // A fixed file name is enough because each call gets a new folder.
  const std::string path = folder.File(kind == CadFileKind::kStep ? "blade.step" : "blade.igs");
  if (kind == CadFileKind::kStep) {
    WriteStep(document, path);
  } else {
    WriteIges(document, path);
  }
  std::string bytes = FileBytes(path);
  // Guards against a writer that reports success but leaves nothing in the file.
  if (bytes.empty()) throw std::runtime_error("The CAD writer produced an empty file");
  return bytes;
}

}  // namespace strevo
