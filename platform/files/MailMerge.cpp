/*
 * Fills tags in .docx and .odt texts, converts documents to PDF with an office program, and prints
 * files and follows their jobs through the spooler commands. A merge unpacks the zip archive into
 * memory, recognises the format, parses each text part, replaces tags paragraph by paragraph and
 * packs the entries again in their old order. Conversion and printing run external programs and
 * block until these end or time out. The program names and the sleep function are static values
 * shared by the whole process.
 */
#include "MailMerge.h"

#include "Workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <pugixml.hpp>
#include <zip.h>

#include <memory>
#include <sstream>
#include <vector>

namespace {

// ---- Archives in memory ----------------------------------------------------------------

struct TEntry {
  QString name;
  QByteArray data;
};

// Copies each entry's data out, so the result does not depend on bytes after the return. The
// source only refers to bytes, which therefore has to live until the archive is discarded.
std::vector<TEntry> ReadArchive(const QByteArray &bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t *source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
  if (!source) throw EMailMergeError("O documento não pode ser lido");
  zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive) {
    // The archive takes over the source only when opening succeeds; after a failure it still has
    // to be freed here.
    zip_source_free(source);
    zip_error_fini(&error);
    throw EMailMergeError("O documento não é de um processador de textos (não é um arquivo zip)");
  }
  std::vector<TEntry> entries;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(archive, i, 0, &st) != 0) continue;
    TEntry e{QString::fromUtf8(st.name), QByteArray(qsizetype(st.size), Qt::Uninitialized)};
    zip_file_t *file = zip_fopen_index(archive, i, 0);
    // The buffer is uninitialized, so anything but a full read counts as a failure.
    if (!file || zip_fread(file, e.data.data(), st.size) != zip_int64_t(st.size)) {
      if (file) zip_fclose(file);
      zip_discard(archive);
      throw EMailMergeError("A parte " + e.name + " do documento não pode ser lida");
    }
    zip_fclose(file);
    entries.push_back(std::move(e));
  }
  zip_discard(archive);
  return entries;
}

QByteArray WriteArchive(const std::vector<TEntry> &entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
  // Closing or discarding the archive gives up one reference to the source. The extra one keeps
  // the written bytes readable after zip_close.
  zip_source_keep(target);
  zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(target);
    throw EMailMergeError("O documento mesclado não pode ser gravado");
  }
  for (const TEntry &e : entries) {
    // zip keeps the buffer until the archive is closed
    zip_source_t *s = zip_source_buffer(archive, e.data.constData(), e.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, e.name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over its source only on success.
      zip_source_free(s);
      zip_discard(archive);
      zip_source_free(target);
      throw EMailMergeError("O documento mesclado não pode ser gravado: " + e.name);
    }
    // OpenDocument readers expect the mimetype first and stored as it is
    if (e.name == "mimetype") zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  // The data is really written here, so entries must stay unchanged until this call returns. A
  // failed close leaves the archive open, hence the discard.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    zip_source_free(target);
    throw EMailMergeError("O documento mesclado não pode ser gravado");
  }
  QByteArray out;
  zip_stat_t st;
  // The finished archive lies in target's own buffer and is copied out before the last reference
  // goes.
  if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
    out.resize(qsizetype(st.size));
    zip_source_read(target, out.data(), st.size);
    zip_source_close(target);
  }
  zip_source_free(target);
  return out;
}

// Matches the body, notes and numbered headers and footers, such as "word/header2.xml". Other
// parts pass through a merge byte for byte.
bool IsDocxTextPart(const QString &name) {
  static const QRegularExpression parts(R"(^word/(document|header\d*|footer\d*|footnotes|endnotes)\.xml$)");
  return parts.match(name).hasMatch();
}
bool IsOdtTextPart(const QString &name) { return name == "content.xml" || name == "styles.xml"; }

TMergeFormat FormatOf(const std::vector<TEntry> &entries) {
  bool docx = false, content = false, odt = false;
  for (const TEntry &e : entries) {
    if (e.name == "word/document.xml") docx = true;
    if (e.name == "content.xml") content = true;
    // content.xml alone is not enough, as OpenDocument spreadsheets have one too. The prefix test
    // also accepts text templates, whose type goes on with "-template".
    if (e.name == "mimetype" && e.data.trimmed().startsWith("application/vnd.oasis.opendocument.text")) odt = true;
  }
  if (docx) return mfDocx;
  if (content && odt) return mfOdt;
  return mfUnknown;
}

// ---- Text of a paragraph as one string over its runs ---------------------------------

// One paragraph's text pieces, in document order: for .docx the w:t elements, for .odt
// the text nodes; nested paragraphs (text boxes, frames) are paragraphs of their own.
struct TParagraph {
  // nodes, texts and starts run in parallel: texts[i] comes from nodes[i] and begins at starts[i]
  // in text. The pieces "Dear <<NA" and "ME>>!" give starts 0 and 9 and the text "Dear <<NAME>>!".
  std::vector<pugi::xml_node> nodes;
  std::vector<QString> texts;
  std::vector<int> starts;
  QString text;
};

bool IsParagraph(const pugi::xml_node &n, TMergeFormat format) {
  const char *name = n.name();
  if (format == mfDocx) return strcmp(name, "w:p") == 0;
  return strcmp(name, "text:p") == 0 || strcmp(name, "text:h") == 0;
}

// Descends through runs, links and spans, but stops at a nested paragraph, which CollectParagraphs
// lists separately; otherwise its text would be joined to the outer one and handled twice. In
// .docx, text outside w:t, such as field instructions, is not collected.
void CollectPieces(pugi::xml_node parent, TMergeFormat format, TParagraph &p) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && IsParagraph(child, format)) continue;
    if (format == mfDocx) {
      if (child.type() == pugi::node_element && strcmp(child.name(), "w:t") == 0) {
        p.nodes.push_back(child);
        p.texts.push_back(QString::fromUtf8(child.text().get()));
        continue;
      }
    } else if (child.type() == pugi::node_pcdata) {
      p.nodes.push_back(child);
      p.texts.push_back(QString::fromUtf8(child.value()));
      continue;
    }
    if (child.type() == pugi::node_element) CollectPieces(child, format, p);
  }
}

// Goes on into a paragraph after listing it, so paragraphs in text boxes are found as well, the
// outer one first.
void CollectParagraphs(pugi::xml_node node, TMergeFormat format, std::vector<pugi::xml_node> &out) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (IsParagraph(child, format)) out.push_back(child);
    CollectParagraphs(child, format, out);
  }
}

// Offsets count in the joined paragraph text; end is the position after the closing mark.
struct TMatch {
  int start, end;
  QString value;
};

// Tag occurrences of the paragraph's text, left to right.
std::vector<TMatch> FindTags(const QString &text, const QString &open, const QString &close,
                             const TMergeValues *values, QStringList *names) {
  // With names it collects the tags seen, with values it returns the replacements. A tag without a
  // value gives no match and stays in the document as it is.
  std::vector<TMatch> matches;
  int from = 0;
  while (true) {
    const int s = text.indexOf(open, from, Qt::CaseInsensitive);
    if (s < 0) break;
    const int c = text.indexOf(close, s + open.size(), Qt::CaseInsensitive);
    if (c < 0) break;
    const QString name = text.mid(s + open.size(), c - s - open.size());
    // "<<<<A>>" is the tag A after a stray mark: take the innermost opening
    const int inner = name.lastIndexOf(open);
    // In "<<<<A>>" s is 0, c is 5 and name is "<<A", so inner is 0 and start becomes 2. The tag is
    // "A", and the stray "<<" stays in the text.
    const int start = inner >= 0 ? s + open.size() + inner : s;
    // Blanks and case do not count: "<< nome >>" is the tag NOME.
    const QString tag = text.mid(start + open.size(), c - start - open.size()).trimmed().toUpper();
    if (names && !tag.isEmpty() && !names->contains(tag)) names->append(tag);
    if (values) {
      for (const auto &v : *values)
        if (v.first.trimmed().toUpper() == tag) {
          matches.push_back({start, int(c + close.size()), v.second});
          // The first of several values with the same name wins.
          break;
        }
    }
    // Searching on after the closing mark keeps matches in ascending order and free of overlap,
    // which the replacement in MergePart relies on.
    from = c + close.size();
  }
  return matches;
}

// Writes a piece back; in a value, "\r\n", "\r" and "\n" become the format's line breaks.
void WritePiece(pugi::xml_node node, const QString &text, TMergeFormat format) {
  QString normal = text;
  normal.replace("\r\n", "\n").replace('\r', '\n');
  const QStringList lines = normal.split('\n');
  if (format == mfDocx) {
    node.remove_children();
    node.text().set(lines.first().toUtf8().constData());
    // Without this attribute a reader may drop blanks at the edges of the text, and a piece often
    // ends in the blank before the next word.
    if (!node.attribute("xml:space")) node.append_attribute("xml:space") = "preserve";
    pugi::xml_node after = node;
    // Breaks and further lines go into the same run, right after the piece, so they keep its
    // formatting.
    pugi::xml_node run = node.parent();
    for (int i = 1; i < lines.size(); ++i) {
      pugi::xml_node br = run.insert_child_after("w:br", after);
      pugi::xml_node t = run.insert_child_after("w:t", br);
      t.append_attribute("xml:space") = "preserve";
      t.text().set(lines.at(i).toUtf8().constData());
      after = t;
    }
  } else {
    // In .odt the piece is a text node itself, so line breaks become elements between sibling text
    // nodes.
    node.set_value(lines.first().toUtf8().constData());
    pugi::xml_node after = node;
    pugi::xml_node parent = node.parent();
    for (int i = 1; i < lines.size(); ++i) {
      pugi::xml_node br = parent.insert_child_after("text:line-break", after);
      pugi::xml_node t = parent.insert_child_after(pugi::node_pcdata, br);
      t.set_value(lines.at(i).toUtf8().constData());
      after = t;
    }
  }
}

// Merges one XML part; false when nothing changed.
bool MergePart(pugi::xml_document &doc, TMergeFormat format, const QString &open, const QString &close,
               const TMergeValues *values, QStringList *names) {
  std::vector<pugi::xml_node> paragraphs;
  // The node handles are gathered before any edit. They stay valid because WritePiece replaces
  // only text and adds siblings, never removing a paragraph.
  CollectParagraphs(doc, format, paragraphs);
  bool changed = false;
  for (const pugi::xml_node &para : paragraphs) {
    TParagraph p;
    CollectPieces(para, format, p);
    // Word processors often split a tag over several runs, so the search works on the joined text.
    for (const QString &t : p.texts) {
      p.starts.push_back(p.text.size());
      p.text += t;
    }
    if (!p.text.contains(open)) continue;
    const std::vector<TMatch> matches = FindTags(p.text, open, close, values, names);
    if (matches.empty()) continue;
    std::vector<bool> touched(p.nodes.size(), false);
    std::vector<int> lengths;
    // Lengths are taken before the texts change, because match offsets refer to the original text.
    for (const QString &t : p.texts) lengths.push_back(int(t.size()));
    // An empty piece covers no offset and is never chosen.
    auto pieceAt = [&](int offset) {
      for (int i = 0; i < int(lengths.size()); ++i)
        if (offset >= p.starts[i] && offset < p.starts[i] + lengths[i]) return i;
      return int(lengths.size()) - 1;
    };
    // Goes from right to left, so that a replacement never moves text a remaining match still
    // points to.
    for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
      const int first = pieceAt(m->start), last = pieceAt(m->end - 1);
      const int original = p.starts[first];
      QString &head = p.texts[first];
      // When the tag lies in one piece, the rest after it is kept here: in "Hi <<A>>!" the match
      // is 3 to 8, so the tail is "!" and the piece becomes "Hi ", the value and "!".
      const int tailOffset = m->end - (first == last ? original : p.starts[last]);
      const QString tail = first == last ? head.mid(tailOffset) : QString();
      head = head.left(m->start - original) + m->value + tail;
      touched[first] = true;
      // A tag over several pieces puts its value in the first, which thus decides the formatting.
      // Pieces between are emptied and the last keeps what follows the tag: with "Dear <<NA" and
      // "ME>>!" the match ends at 13, and 13 - 9 = 4 leaves "!".
      for (int i = first + 1; i <= last; ++i) {
        p.texts[i] = i == last ? p.texts[i].mid(m->end - p.starts[i]) : QString();
        touched[i] = true;
      }
    }
    for (size_t i = 0; i < p.nodes.size(); ++i)
      if (touched[i]) WritePiece(p.nodes[i], p.texts[i], format);
    changed = true;
  }
  return changed;
}

QByteArray Serialize(const pugi::xml_document &doc) {
  std::ostringstream out;
  // Raw output adds no indentation, which would put extra white space into the document.
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return QByteArray::fromStdString(out.str());
}

void Parse(pugi::xml_document &doc, const TEntry &e) {
  // By default pugixml drops text made only of white space, such as the blank between two
  // formatted words, and the XML declaration; the extra flags keep both.
  const pugi::xml_parse_result r =
      doc.load_buffer(e.data.constData(), e.data.size(), pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration);
  if (!r) throw EMailMergeError("A parte " + e.name + " do documento não é XML: " + QString::fromUtf8(r.description()));
}

// ---- Programs -------------------------------------------------------------------------

QString &OfficeProgramSetting() {
  static QString program;
  return program;
}
QString &LpProgram() {
  static QString program = "lp";
  return program;
}
QString &LpstatProgram() {
  static QString program = "lpstat";
  return program;
}
TSpoolerSleep &SleepFunction() {
  static TSpoolerSleep sleep;
  return sleep;
}

// The program set by the caller comes first, then the environment variable, then "soffice". An
// absolute path must be executable; another name is looked up in the search path. Empty means that
// no converter was found.
QString OfficeProgram() {
  QString program = OfficeProgramSetting();
  if (program.isEmpty()) program = qEnvironmentVariable("KOVRA_OFFICE_PROGRAM");
  if (program.isEmpty()) program = "soffice";
  if (QFileInfo(program).isAbsolute()) return QFileInfo(program).isExecutable() ? program : QString();
  return QStandardPaths::findExecutable(program);
}

}  // namespace

TMergeFormat MergeFormatOf(const QByteArray &Document) {
  try {
    return FormatOf(ReadArchive(Document));
  } catch (const EMailMergeError &) {
    // An unreadable archive is reported as an unknown format, so callers can probe arbitrary bytes
    // without an exception.
    return mfUnknown;
  }
}

QByteArray MergeDocument(const QByteArray &Document, const TMergeValues &Values, const QString &Open,
                         const QString &Close) {
  std::vector<TEntry> entries = ReadArchive(Document);
  const TMergeFormat format = FormatOf(entries);
  if (format == mfUnknown) throw EMailMergeError("O documento não é um texto .docx nem .odt");
  for (TEntry &e : entries) {
    if (!(format == mfDocx ? IsDocxTextPart(e.name) : IsOdtTextPart(e.name))) continue;
    // In XML a '<' in text is written "&lt;", so a mark such as "<<" does not appear literally in
    // the bytes.
    if (!e.data.contains(Open.toUtf8()) && !e.data.contains("&lt;")) continue;
    pugi::xml_document doc;
    Parse(doc, e);
    // A part without a replacement keeps its original bytes instead of being written anew. The
    // parser works on its own copy, so e.data may be replaced while doc exists.
    if (MergePart(doc, format, Open, Close, &Values, nullptr)) e.data = Serialize(doc);
  }
  return WriteArchive(entries);
}

// Walks the same parts as a merge but passes no values, so nothing is replaced. Names come back
// trimmed, in upper case and once each, in the order in which they are first met.
QStringList MergeTags(const QByteArray &Document, const QString &Open, const QString &Close) {
  const std::vector<TEntry> entries = ReadArchive(Document);
  const TMergeFormat format = FormatOf(entries);
  if (format == mfUnknown) throw EMailMergeError("O documento não é um texto .docx nem .odt");
  QStringList names;
  for (const TEntry &e : entries) {
    if (!(format == mfDocx ? IsDocxTextPart(e.name) : IsOdtTextPart(e.name))) continue;
    pugi::xml_document doc;
    Parse(doc, e);
    MergePart(doc, format, Open, Close, nullptr, &names);
  }
  return names;
}

// An empty name returns to the environment variable and the default.
void SetOfficeProgram(const QString &Program) { OfficeProgramSetting() = Program; }

bool OfficeAvailable() { return !OfficeProgram().isEmpty(); }

QString ConvertToPdf(const QString &Document, const QString &OutputFolder, const QString &ProfileFolder) {
  const QString program = OfficeProgram();
  if (program.isEmpty()) throw EMailMergeError("Nenhum conversor de escritório (LibreOffice) está instalado");
  QString profile = ProfileFolder;
  // A separate profile keeps the conversion apart from an office session running under the user's
  // own profile.
  if (profile.isEmpty()) profile = TempFolder() + "office-profile";
  QDir().mkpath(profile);
  QDir().mkpath(OutputFolder);
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // a first start writes its settings under HOME when no profile is given; give it ours
  if (env.value("HOME").isEmpty() || !QFileInfo(env.value("HOME")).isWritable()) env.insert("HOME", profile);
  process.setProcessEnvironment(env);
  // The profile option expects a file URL, not a plain path.
  process.start(program, {"-env:UserInstallation=" + QUrl::fromLocalFile(QDir(profile).absolutePath()).toString(),
                          "--headless", "--invisible", "--norestore", "--nolockcheck", "--nodefault",
                          "--convert-to", "pdf", "--outdir", OutputFolder, Document});
  if (!process.waitForStarted(30000)) throw EMailMergeError("O conversor de escritório não pode ser iniciado: " + program);
  if (!process.waitForFinished(180000)) {
    process.kill();
    // Waits for the killed process to end before the QProcess object is destroyed.
    process.waitForFinished();
    throw EMailMergeError("O conversor de escritório não terminou a tempo");
  }
  // The result takes the document's name with only the last extension replaced: "carta.v2.docx"
  // becomes "carta.v2.pdf".
  const QString pdf = QDir(OutputFolder).filePath(QFileInfo(Document).completeBaseName() + ".pdf");
  // Exit code 0 is not enough; the PDF must exist as well.
  if (process.exitCode() != 0 || !QFileInfo::exists(pdf))
    throw EMailMergeError("O conversor de escritório não converteu " + QFileInfo(Document).fileName() + ": " +
                          QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
  return pdf;
}

// An empty name puts the standard command back.
void SetSpoolerPrograms(const QString &Lp, const QString &Lpstat) {
  LpProgram() = Lp.isEmpty() ? QStringLiteral("lp") : Lp;
  LpstatProgram() = Lpstat.isEmpty() ? QStringLiteral("lpstat") : Lpstat;
}

// Returns the job id for JobPending and WaitForJob, or an empty text when the output of lp holds
// none; both take an empty id as a job that is no longer pending.
QString PrintFile(const QString &FileName, const QString &Printer, int Copies, const QString &Title) {
  QStringList arguments;
  // Without -d, lp uses the default printer.
  if (!Printer.isEmpty()) arguments << "-d" << Printer;
  // Zero or a negative number still prints one copy.
  arguments << "-n" << QString::number(qMax(1, Copies));
  if (!Title.isEmpty()) arguments << "-t" << Title;
  arguments << FileName;
  QProcess lp;
  lp.start(LpProgram(), arguments);
  if (!lp.waitForStarted(10000)) throw EMailMergeError("A impressora não pode ser alcançada: não foi possível iniciar " + LpProgram());
  if (!lp.waitForFinished(60000)) {
    lp.kill();
    lp.waitForFinished();
    throw EMailMergeError("A impressora não aceitou o trabalho a tempo");
  }
  const QString output = QString::fromLocal8Bit(lp.readAllStandardOutput()).trimmed();
  const QString error = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
    throw EMailMergeError(error.isEmpty() ? output : error);
  // "request id is queue-12 (1 file(s))"
  static const QRegularExpression id(R"(request id is (\S+))");
  const QRegularExpressionMatch m = id.match(output);
  return m.hasMatch() ? m.captured(1) : QString();
}

bool JobPending(const QString &JobId) {
  if (JobId.isEmpty()) return false;
  // Cuts at the last '-', since queue names may contain one: "sala-2-15" belongs to queue
  // "sala-2". An id without '-' gives an empty queue, and the jobs of all queues are listed.
  const QString queue = JobId.section('-', 0, -2);
  QProcess lpstat;
  lpstat.start(LpstatProgram(), queue.isEmpty() ? QStringList{"-o"} : QStringList{"-o", queue});
  // A failed query counts as not pending, so WaitForJob ends instead of waiting on a spooler that
  // does not answer.
  if (!lpstat.waitForStarted(10000) || !lpstat.waitForFinished(30000) || lpstat.exitCode() != 0) {
    lpstat.kill();
    return false;
  }
  // Compares the whole first word, so job "sala-1" is not mistaken for "sala-12".
  for (const QString &line : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split('\n'))
    if (line.section(' ', 0, 0, QString::SectionSkipEmpty) == JobId) return true;
  return false;
}

// Asks before each pause and returns the number of pauses, 0 when the job is already gone. It has
// no time limit of its own and goes on as long as the job is listed.
int WaitForJob(const QString &JobId, int StepMs) {
  int steps = 0;
  while (JobPending(JobId)) {
    ++steps;
    // A function set by SetSpoolerSleep replaces the whole pause, event handling included.
    if (SleepFunction()) {
      SleepFunction()(StepMs);
      continue;
    }
    QElapsedTimer t;
    t.start();
    // Handles events during the pause so that windows keep responding, which means other code of
    // the program can run before this returns. The short sleep keeps the loop from using a full
    // processor.
    while (t.elapsed() < StepMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, StepMs);
      QThread::msleep(10);
    }
  }
  return steps;
}

// Returns the former function so that the caller can restore it; an empty one brings back the
// built-in pause.
TSpoolerSleep SetSpoolerSleep(TSpoolerSleep Sleep) {
  TSpoolerSleep previous = SleepFunction();
  SleepFunction() = std::move(Sleep);
  return previous;
}
