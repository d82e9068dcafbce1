/*
 * Makes the input for merge tests and turns the merged result back into plain text, without a word
 * processor. Docx and Odt wrap the given strings in the least XML each format needs and pass the
 * parts to Pack, which returns the zipped bytes. Text takes such bytes, finds out which format
 * they hold and strips the markup. Escaping done on the way in is undone on the way out, so a test
 * can compare with the text it started from.
 */
#pragma once
// Small text-processor documents for merge tests: a .docx whose paragraphs are given as
// lists of runs, and an .odt whose paragraphs are given as lists of spans.
#include <Zip.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace mergedocs {

// The ampersand goes first; otherwise the "&lt;" made from "<" would itself become "&amp;lt;".
inline QString Escape(QString s) { return s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"); }

// Parts are stored in the order given. OpenDocument wants "mimetype" first and uncompressed, so
// callers list it first and it alone is stored without deflate.
inline QByteArray Pack(const QList<QPair<QString, QByteArray>> &parts) {
  QTemporaryDir dir;
  const QString path = dir.filePath("doc.zip");
  TZipFile zip;
  zip.Open(path, zmWrite);
  for (const auto &p : parts) zip.Add(p.second, p.first, p.first == "mimetype" ? zcStored : zcDeflate);
  // Closed before the bytes are read back, so that the archive on disk is complete.
  zip.Close();
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Each paragraph is a list of runs; "|" splits runs in a paragraph given as one string.
inline QByteArray Docx(const QStringList &paragraphs) {
  QByteArray body;
  for (const QString &p : paragraphs) {
    body += "<w:p>";
    // "<<CLI|EN|TE>>" becomes three runs with the texts "<<CLI", "EN" and "TE>>", so no single run
    // holds the whole tag. An empty paragraph still gets one empty run.
    for (const QString &r : p.split('|')) body += "<w:r><w:rPr><w:b/></w:rPr><w:t>" + Escape(r).toUtf8() + "</w:t></w:r>";
    body += "</w:p>";
  }
  const QByteArray document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
      body + "</w:body></w:document>";
  return Pack({{"[Content_Types].xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
               {"_rels/.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                "Target=\"word/document.xml\"/></Relationships>"},
               {"word/document.xml", document}});
}

inline QByteArray Odt(const QStringList &paragraphs) {
  QByteArray body;
  for (const QString &p : paragraphs) {
    body += "<text:p>";
    for (const QString &r : p.split('|')) body += "<text:span text:style-name=\"T1\">" + Escape(r).toUtf8() + "</text:span>";
    body += "</text:p>";
  }
  const QByteArray content =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\"><office:body><office:text>" +
      body + "</office:text></office:body></office:document-content>";
  return Pack({{"mimetype", "application/vnd.oasis.opendocument.text"},
               {"META-INF/manifest.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
                "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
                "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
                "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                "</manifest:manifest>"},
               {"content.xml", content}});
}

// The document's text as Word or Writer shows it: paragraphs on lines, runs joined.
inline QString Text(const QByteArray &document) {
  QTemporaryDir dir;
  const QString path = dir.filePath("doc.zip");
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(document);
  f.close();
  TZipFile zip;
  zip.Open(path, zmRead);
  // The name of the main part tells the formats apart; whatever lacks it is read as .odt.
  const bool docx = zip.FileNames().contains("word/document.xml");
  QString xml = QString::fromUtf8(zip.Read(docx ? "word/document.xml" : "content.xml"));
  // Paragraph ends and line breaks must become "\n" before the tags are removed, or they would
  // vanish with them. Paragraphs "a|b" and "c" give "ab\nc\n", with a line end after the last one
  // too.
  xml.replace(QRegularExpression(docx ? "</w:p>" : "</text:p>"), "\n");
  xml.replace(QRegularExpression(docx ? "<w:br/>" : "<text:line-break/>"), "\n");
  xml.remove(QRegularExpression("<[^>]*>"));
  // The ampersand comes last here, so that "&amp;lt;" turns into the text "&lt;" and not into "<".
  return xml.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

}  // namespace mergedocs
