#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

class EPDFError : public std::runtime_error {
public:
  explicit EPDFError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The PDF split-and-merge component, built on qpdf. It is part of this library, so its
// Windows library files ("PDFSplitMerge.DLL", "pdfkit.dll") always count as loaded
// and registered (see Modules.h). Output files are written whole or not at all, and
// may be one of the inputs.
class TPDFSplitMerge {
public:
  // The Windows files of the component, which callers check and install by name.
  static QStringList LibraryFiles() { return {"PDFSplitMerge.DLL", "pdfkit.dll"}; }

  // The component's call: the input files joined by "|", in order, into OutputFile.
  void Merge(const QString &InputFiles, const QString &OutputFile) const;
  void Merge(const QStringList &InputFiles, const QString &OutputFile) const;
  // Pages FirstPage to LastPage (counted from 1, both included) of InputFile into OutputFile.
  void ExtractPages(const QString &InputFile, int FirstPage, int LastPage, const QString &OutputFile) const;
  static int PageCount(const QString &FileName);
};
