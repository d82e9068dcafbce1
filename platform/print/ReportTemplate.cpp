/*
 * Turns a report into a text of one statement per line, builds a report back from such a text, and
 * keeps the text in a table row. On saving, Writer walks the bands in the order of
 * TemplateBandOrder and throws on whatever the format cannot hold. On loading, Reader splits a
 * line into a keyword and attributes, and the handler for that keyword creates a band, or an item
 * in the latest band. The order of statements therefore matters: a band precedes its items, a
 * master its sub-details, and a group header its footer. Attributes equal to Reader's fallback are
 * mostly left out by Writer, so the defaults of the two classes must agree.
 */
#include "ReportTemplate.h"

#include "DB.h"
#include "ReportComponents.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

EReportTemplateError::EReportTemplateError(int line, const QString &message)
    : std::runtime_error((line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(message) : message).toStdString()), line(line) {}

namespace {

// The names the format gives to the engine's kinds, one table each way.
const std::vector<std::pair<TBandType, QString>> kBandNames = {
    {rbTitle, "title"},         {rbPageHeader, "pageheader"},   {rbColumnHeader, "columnheader"}, {rbGroupHeader, "groupheader"},
    {rbDetail, "detail"},       {rbSubDetail, "subdetail"},     {rbGroupFooter, "groupfooter"},   {rbSummary, "summary"},
    {rbPageFooter, "pagefooter"},
};
// Changing a name in these tables makes texts that hold the old one fail to load, since Choice
// compares names exactly as spelled.
const std::vector<std::pair<TReportShapeType, QString>> kShapeNames = {
    {qrsHorLine, "horizontal"}, {qrsVertLine, "vertical"}, {qrsRectangle, "rectangle"}, {qrsTopAndBottom, "topbottom"}, {qrsRightAndLeft, "leftright"},
};
const std::vector<std::pair<TBarCodeType, QString>> kSymbologyNames = {{bcCode128, "code128"}, {bcInterleaved2of5, "i2of5"}, {bcQRCode, "qrcode"}};
const std::vector<std::pair<int, QString>> kAlignNames = {{reportalign::Left, "left"}, {reportalign::Right, "right"}, {reportalign::Center, "center"}};

// A value missing from the table gives an empty string, which Writer::Line takes as "leave the
// attribute out".
template <class E>
QString NameOf(const std::vector<std::pair<E, QString>> &table, E value) {
  for (const auto &[v, name] : table)
    if (v == value) return name;
  return {};
}

// Leaves value untouched when it returns false, so the caller must test the result before reading
// it. The comparison is case-sensitive.
template <class E>
bool ValueOf(const std::vector<std::pair<E, QString>> &table, const QString &name, E &value) {
  for (const auto &[v, n] : table)
    if (n == name) {
      value = v;
      return true;
    }
  return false;
}

// Keeps any text on one line, since Reader splits its input at line breaks before it looks at
// quotes. A quote or backslash gets a backslash before it and a line break becomes the two
// characters \n, so a"b is written "a\"b". Carriage returns are dropped and do not come back on
// loading. Tokenize undoes the escapes.
QString Quote(const QString &value) {
  QString out = QStringLiteral("\"");
  for (QChar c : value) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') out += QLatin1String("\\n");
    else if (c != '\r') out += c;
  }
  return out + '"';
}

// Ten significant digits hide binary rounding, so 0.1 + 0.2 is written 0.3. The decimal separator
// is a point whatever the locale, as Reader::Number expects.
QString Num(double value) { return QString::number(value, 'g', 10); }

// ---- writing

class Writer {
public:
  explicit Writer(const TCustomReport &report) : report(report) {}

  QString Run() {
    // The paper is written by its portrait sides, with the orientation apart. A landscape report
    // whose PageWidth is 297 and PageHeight 210 is written width=210 height=297
    // orientation=landscape.
    const bool portrait = report.Orientation() == poPortrait;
    Line(QStringLiteral("report"), {{"width", Num(portrait ? report.PageWidth() : report.PageHeight())},
                                    {"height", Num(portrait ? report.PageHeight() : report.PageWidth())},
                                    {"orientation", report.Orientation() == poPortrait ? "portrait" : "landscape"},
                                    {"left", Num(report.LeftMargin())},
                                    {"top", Num(report.TopMargin())},
                                    {"right", Num(report.RightMargin())},
                                    {"bottom", Num(report.BottomMargin())},
                                    {"title", Quote(report.ReportTitle())},
                                    {"pipeline", Pipeline(report.DataSource())}});
    for (TReportBand *band : TemplateBandOrder(report)) Band(band);
    // TemplateBandOrder leaves out bands it finds no place for. Comparing with the full list makes
    // the save fail on such a band instead of dropping it from the text unnoticed.
    for (TReportBand *band : report.Bands())
      if (!written.count(band)) throw std::logic_error("Band '" + band->Name().toStdString() + "' has no place in a report template");
    return out;
  }

private:
  using Attributes = std::vector<std::pair<QString, QString>>;

  // An empty value, quoted or not, is left out, and Reader then applies its fallback. Callers use
  // this by passing "" for whatever equals the default. Values go out as given, so quoting is up
  // to the caller.
  void Line(const QString &keyword, const Attributes &attributes) {
    out += keyword;
    for (const auto &[name, value] : attributes)
      if (!value.isEmpty() && value != QLatin1String("\"\"")) out += ' ' + name + '=' + value;
    out += '\n';
  }

  // No source gives an empty string and so no attribute. A source without a name has to throw,
  // because loading could not find it again.
  QString Pipeline(const TReportDataSource *source) {
    if (!source) return {};
    const QString name = PipelineName(source);
    if (name.isEmpty()) throw EReportTemplateError(0, QStringLiteral("A data source of the report is not a named pipeline"));
    return name;
  }

  // The break field is what ties a header and a footer together in the text: Reader joins a footer
  // to the group whose header gave the same field. Bands outside any group get an empty string and
  // no attribute.
  QString GroupField(const TReportBand *band) const {
    for (TReportGroup *group : report.Groups())
      if (group->HeaderBand() == band || group->FooterBand() == band) return Quote(group->BreakField());
    return {};
  }

  void Band(TReportBand *band) {
    written.insert(band);
    // These checks come before the band's line is written. The format has no statement that links
    // a child band or a sub-detail's own header to its parent.
    if (band->BandType() == rbChild || band->ChildBand()) throw std::logic_error("Child bands have no place in a report template");
    auto *sub = dynamic_cast<TReportSubDetail *>(band);
    if (sub && (sub->HeaderBand() || sub->FooterBand())) throw std::logic_error("Sub-detail headers and footers have no place in a report template");
    Line(QStringLiteral("band"), {{"type", NameOf(kBandNames, band->BandType())},
                                  {"name", band->Name()},
                                  {"height", Num(band->Height())},
                                  {"field", GroupField(band)},
                                  {"pipeline", sub ? Pipeline(sub->DataSource()) : QString()},
                                  {"newpage", band->ForceNewPage() ? "1" : ""}});
    for (TReportItem *item : band->Items()) Item(item);
  }

  // Builds the attributes shared by all kinds, adds those of the kind, and writes one line. The
  // first cast that succeeds decides the kind, so a class derived from another one tested here
  // must be tested before it. An item that matches no cast stops the save.
  void Item(TReportItem *item) {
    Attributes a = {{"name", item->Name()},  {"left", Num(item->Left())},     {"top", Num(item->Top())},
                    {"width", Num(item->Width())}, {"height", Num(item->Height())}};
    // Adds the text attributes for the branches that draw text. Left alignment and switched-off
    // flags are passed as blanks and so left out, which matches the fallbacks in Reader::Font and
    // Place.
    auto font = [&] {
      const TReportFont &f = item->Font();
      a.insert(a.end(), {{"font", Quote(f.Name)},
                         {"size", Num(f.Size)},
                         {"bold", f.Bold ? "1" : ""},
                         {"italic", f.Italic ? "1" : ""},
                         {"underline", f.Underline ? "1" : ""},
                         {"align", item->Alignment() == reportalign::Left ? "" : NameOf(kAlignNames, item->Alignment())},
                         {"wrap", item->WordWrap() ? "1" : ""},
                         {"stretch", item->Stretch() ? "1" : ""}});
    };
    if (auto *expr = dynamic_cast<TQRExpr *>(item)) {
      font();
      a.insert(a.end(), {{"pipeline", Pipeline(expr->DataSource())}, {"expression", Quote(expr->Expression())}, {"format", Quote(expr->DisplayFormat())}});
      Line(QStringLiteral("expression"), a);
    } else if (dynamic_cast<TReportCalc *>(item)) {
      throw std::logic_error("A calculated item has no place in a report template; use an expression");
    } else if (auto *field = dynamic_cast<TReportDBText *>(item)) {
      font();
      a.insert(a.end(), {{"pipeline", Pipeline(field->DataSource())}, {"field", Quote(field->DataField())}, {"format", Quote(field->DisplayFormat())}});
      Line(QStringLiteral("field"), a);
    } else if (dynamic_cast<TReportLabel *>(item) || dynamic_cast<TReportMemo *>(item)) {
      // Labels and memos share this statement, and Reader creates a TppLabel for it; wrap and
      // stretch carry over as attributes.
      font();
      a.push_back({"text", Quote(item->Text())});
      Line(QStringLiteral("text"), a);
    } else if (auto *shape = dynamic_cast<TReportShape *>(item)) {
      a.insert(a.end(), {{"shape", NameOf(kShapeNames, shape->Shape())}, {"pen", Num(shape->PenWidth())}});
      Line(QStringLiteral("line"), a);
    } else if (auto *image = dynamic_cast<TReportImage *>(item)) {
      // The picture is encoded anew as PNG whatever it was loaded from. Base64 contains no spaces,
      // so it needs no quotes, and its "=" padding does no harm because Tokenize splits at the
      // first "=" after the name. A null picture leaves png empty and the attribute out.
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      if (!image->Picture().isNull()) image->Picture().save(&buffer, "PNG");
      a.insert(a.end(), {{"keepaspect", image->KeepAspectRatio() ? "" : "0"}, {"png", QString::fromLatin1(png.toBase64())}});
      Line(QStringLiteral("image"), a);
    } else if (auto *code = dynamic_cast<TReportBarCode *>(item)) {
      // A module width of 0 or less and a negative quiet zone are left out, and Reader restores
      // them as 0 and -1. A quiet zone of 0 is a value of its own and is written.
      a.insert(a.end(), {{"symbology", NameOf(kSymbologyNames, code->BarCodeType())},
                         {"value", Quote(code->Data())},
                         {"pipeline", Pipeline(code->DataSource())},
                         {"field", Quote(code->DataField())},
                         {"module", code->ModuleWidth() > 0 ? Num(code->ModuleWidth()) : ""},
                         {"quiet", code->QuietZone() >= 0 ? QString::number(code->QuietZone()) : ""},
                         {"align", item->Alignment() == reportalign::Left ? "" : NameOf(kAlignNames, item->Alignment())}});
      Line(QStringLiteral("barcode"), a);
    } else {
      throw std::logic_error("Item '" + item->Name().toStdString() + "' has no kind in a report template");
    }
  }

  const TCustomReport &report;
  // Reader skips this first line as a comment, so the number in it is not checked on loading.
  QString out = QStringLiteral("# report template 1\n");
  // Bands reached by Band(), which Run compares with the report's full list at the end.
  std::set<const TReportBand *> written;
};

// ---- reading

class Reader {
public:
  explicit Reader(TCustomReport &report) : report(report) {}

  // Handles the lines one by one and applies each statement at once, so a fault further down
  // leaves a half-built report, which LoadReportFromText clears. Blank and comment lines yield an
  // empty keyword and are skipped. A carriage return at the end of a line counts as space.
  void Run(const QString &text) {
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
      lineNo = i + 1;
      Tokenize(lines[i]);
      if (keyword.isEmpty()) continue;
      if (keyword == QLatin1String("report")) Report();
      else if (keyword == QLatin1String("band")) Band();
      else if (!band) Fail(QStringLiteral("\"%1\" before any band").arg(keyword));
      else if (keyword == QLatin1String("text")) Text();
      else if (keyword == QLatin1String("field")) Field();
      else if (keyword == QLatin1String("expression")) Expression();
      else if (keyword == QLatin1String("line")) Shape();
      else if (keyword == QLatin1String("image")) Image();
      else if (keyword == QLatin1String("barcode")) BarCode();
      else Fail(QStringLiteral("unknown statement \"%1\"").arg(keyword));
      // Has() records each name a handler asks for, and whatever is left over is refused: text="x"
      // on a line statement fails because Shape does not ask for it. A handler must therefore ask
      // for every attribute it accepts, even where the value makes no difference.
      for (const auto &[name, value] : attributes)
        if (!used.count(name)) Fail(QStringLiteral("\"%1\" takes no attribute \"%2\"").arg(keyword, name));
    }
  }

private:
  [[noreturn]] void Fail(const QString &message) const { throw EReportTemplateError(lineNo, message); }

  // keyword name=value name="quoted \"value\"" ... ; "#" starts a comment line.
  void Tokenize(const QString &line) {
    // The three members describe the current line alone; a leftover from the line before would
    // pass for an attribute of this one.
    keyword.clear();
    attributes.clear();
    used.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    auto skipSpace = [&] {
      while (i < n && line[i].isSpace()) ++i;
    };
    skipSpace();
    if (i == n || line[i] == '#') return;
    while (i < n && !line[i].isSpace()) keyword += line[i++];
    for (skipSpace(); i < n; skipSpace()) {
      QString name;
      while (i < n && line[i] != '=' && !line[i].isSpace()) name += line[i++];
      // No space may stand before the "=": in left =5 the name ends at the space and the statement
      // fails.
      if (i == n || line[i] != '=') Fail(QStringLiteral("\"%1\" has no value (name=value expected)").arg(name));
      ++i;
      QString value;
      if (i < n && line[i] == '"') {
        for (++i;; ++i) {
          if (i == n) Fail(QStringLiteral("the value of \"%1\" has no closing quote").arg(name));
          if (line[i] == '"') break;
          // A backslash takes the next character with it: \n gives a line break, anything else
          // gives the character itself, so \" does not close the value. A backslash that ends the
          // line is kept as text, and the missing closing quote is then reported.
          if (line[i] == '\\' && i + 1 < n) {
            ++i;
            value += line[i] == 'n' ? QChar('\n') : line[i];
          } else {
            value += line[i];
          }
        }
        ++i;
      } else {
        while (i < n && !line[i].isSpace()) value += line[i++];
      }
      if (name.isEmpty()) Fail(QStringLiteral("a value without a name"));
      if (attributes.count(name)) Fail(QStringLiteral("\"%1\" given twice").arg(name));
      attributes[name] = value;
    }
  }

  // Marks the name as accepted whether or not the line holds it; the check at the end of Run
  // depends on this.
  bool Has(const QString &name) {
    used.insert(name);
    return attributes.count(name) > 0;
  }
  // The fallback stands in for a missing attribute, not an empty one: title="" yields an empty
  // string.
  QString Str(const QString &name, const QString &fallback = {}) { return Has(name) ? attributes[name] : fallback; }
  // Expects a decimal point: 1.5 is read, while 1,5 is an error with the line number.
  double Number(const QString &name, double fallback) {
    if (!Has(name)) return fallback;
    bool ok = false;
    const double value = attributes[name].toDouble(&ok);
    if (!ok) Fail(QStringLiteral("\"%1\" is not a number: %2").arg(name, attributes[name]));
    return value;
  }
  bool Flag(const QString &name, bool fallback) {
    if (!Has(name)) return fallback;
    if (attributes[name] != QLatin1String("0") && attributes[name] != QLatin1String("1")) Fail(QStringLiteral("\"%1\" must be 0 or 1").arg(name));
    return attributes[name] == QLatin1String("1");
  }
  template <class E>
  E Choice(const QString &name, const std::vector<std::pair<E, QString>> &table, E fallback) {
    if (!Has(name)) return fallback;
    // Left unset here: ValueOf fills it, or Fail throws and it is not read.
    E value;
    if (!ValueOf(table, attributes[name], value)) {
      QStringList names;
      for (const auto &entry : table) names << entry.second;
      Fail(QStringLiteral("\"%1\" is not one of %2: %3").arg(name, names.join(", "), attributes[name]));
    }
    return value;
  }
  // A missing or empty name means no pipeline and gives nullptr. A name that is given but not
  // found is an error, so a report does not load with a source silently absent.
  TppDBPipeline *Pipeline(const QString &name = QStringLiteral("pipeline")) {
    const QString pipeline = Str(name);
    if (pipeline.isEmpty()) return nullptr;
    TppDBPipeline *found = FindPipeline(report, pipeline);
    if (!found) Fail(QStringLiteral("no data pipeline named \"%1\"").arg(pipeline));
    return found;
  }

  void Report() {
    // A text without a report statement is accepted and leaves paper, margins and title as they
    // were. Within the statement, missing attributes mean A4 portrait (210 x 297) with margins of
    // 10.
    if (reportSeen) Fail(QStringLiteral("a second \"report\" statement"));
    reportSeen = true;
    report.SetOrientation(Str("orientation", "portrait") == QLatin1String("landscape") ? poLandscape : poPortrait);
    report.SetPaperSize(Number("width", 210), Number("height", 297));
    report.SetMargins(Number("left", 10), Number("top", 10), Number("right", 10), Number("bottom", 10));
    report.SetReportTitle(Str("title"));
    report.SetDataSource(Pipeline());
  }

  // Creates the band that the item statements after it fill. Bands are constructed with the report
  // as owner, which is how Clear finds them again when a later line fails.
  void Band() {
    const TBandType type = Choice<TBandType>("type", kBandNames, rbDetail);
    // Choice has already refused an unknown type with the list of valid ones, so this catches a
    // type that was left out, which would otherwise pass as detail.
    if (!Has("type")) Fail(QStringLiteral("a band needs a type"));
    if (type == rbSubDetail) {
      // The master is the latest band that is not a sub-detail. After a detail, two sub-details in
      // a row both print under that detail, since creating a sub-detail does not change master.
      if (!master) Fail(QStringLiteral("a sub-detail needs a band above it to print under"));
      auto *sub = new TReportSubDetail(&report);
      sub->SetMaster(master);
      sub->SetDataSource(Pipeline());
      if (!sub->DataSource()) Fail(QStringLiteral("a sub-detail needs a pipeline"));
      band = sub;
    } else {
      band = new TReportBand(&report, type);
      master = band;
    }
    if (type == rbGroupHeader || type == rbGroupFooter) {
      const QString field = Str("field");
      TReportGroup *group = nullptr;
      // Fields are compared ignoring case, so a footer on "city" joins the header on "City". A
      // header must find no group yet and creates one; a footer must find one that still has no
      // footer. This is why footers have to follow their headers in the text.
      for (TReportGroup *g : report.Groups())
        if (g->BreakField().compare(field, Qt::CaseInsensitive) == 0) group = g;
      if (type == rbGroupHeader) {
        if (group) Fail(QStringLiteral("a second group header on \"%1\"").arg(field));
        group = new TReportGroup(&report);
        group->SetBreakField(field);
        group->SetHeaderBand(band);
      } else {
        if (!group) Fail(QStringLiteral("a group footer on \"%1\" without its header").arg(field));
        if (group->FooterBand()) Fail(QStringLiteral("a second group footer on \"%1\"").arg(field));
        group->SetFooterBand(band);
      }
    }
    band->SetName(Str("name"));
    band->SetHeight(Number("height", 10));
    band->SetForceNewPage(Flag("newpage", false));
  }

  // Creates an item in the current band and reads the attributes all kinds share. Run refuses item
  // statements before the first band, so band is set here. Since align is asked for here, it is
  // accepted on lines and images too.
  template <class T>
  T *Place() {
    auto *item = new T(band);
    item->SetName(Str("name"));
    item->SetBounds(Number("left", 0), Number("top", 0), Number("width", 20), Number("height", 5));
    item->SetAlignment(Choice<int>("align", kAlignNames, reportalign::Left));
    return item;
  }

  // A missing font name or size keeps what the new item starts with, while a missing flag means
  // off. f is a reference, so the assignments change the item itself.
  void Font(TReportItem *item) {
    TReportFont &f = item->Font();
    f.Name = Str("font", f.Name);
    f.Size = Number("size", f.Size);
    f.Bold = Flag("bold", false);
    f.Italic = Flag("italic", false);
    f.Underline = Flag("underline", false);
    item->SetWordWrap(Flag("wrap", false));
    item->SetStretch(Flag("stretch", false));
  }

  void Text() {
    auto *label = Place<TppLabel>();
    Font(label);
    label->SetCaption(Str("text"));
  }

  void Field() {
    auto *field = Place<TppDBText>();
    Font(field);
    field->SetDataSource(Pipeline());
    field->SetDataField(Str("field"));
    field->SetDisplayFormat(Str("format"));
  }

  void Expression() {
    auto *expr = Place<TQRExpr>();
    Font(expr);
    expr->SetDataSource(Pipeline());
    expr->SetExpression(Str("expression"));
    expr->SetDisplayFormat(Str("format"));
  }

  void Shape() {
    auto *shape = Place<TppShape>();
    shape->SetShape(Choice<TReportShapeType>("shape", kShapeNames, qrsHorLine));
    // Writer writes the pen width even when it equals 0.2, so this fallback serves lines that omit
    // it.
    shape->SetPenWidth(Number("pen", 0.2));
  }

  void Image() {
    auto *image = Place<TppImage>();
    image->SetKeepAspectRatio(Flag("keepaspect", true));
    if (Has("png")) {
      QImage picture;
      // Decoding base64 skips invalid characters without complaint, so a damaged value shows up
      // here, when the bytes fail to load as PNG. An image without png is valid and simply gets no
      // picture.
      if (!picture.loadFromData(QByteArray::fromBase64(Str("png").toLatin1()), "PNG")) Fail(QStringLiteral("the image is not a PNG in base64"));
      image->SetPicture(picture);
    }
  }

  void BarCode() {
    auto *code = Place<TReportBarCode>();
    code->SetBarCodeType(Choice<TBarCodeType>("symbology", kSymbologyNames, bcCode128));
    code->SetData(Str("value"));
    code->SetDataSource(Pipeline());
    code->SetDataField(Str("field"));
    code->SetModuleWidth(Number("module", 0));
    code->SetQuietZone(int(Number("quiet", -1)));
    // A fixed value is checked now, so that the error can name its line. With a field the printed
    // value comes from the data and is not known yet.
    if (!code->Data().isEmpty() && code->DataField().isEmpty())
      if (const QString fault = BarCodeFault(code->BarCodeType(), code->Data()); !fault.isEmpty()) Fail(fault);
  }

  TCustomReport &report;
  int lineNo = 0;
  QString keyword;
  std::map<QString, QString> attributes;
  // Names the current statement has asked for, present or not.
  std::set<QString> used;
  bool reportSeen = false;
  // The band that receives items; null until the first band statement.
  TReportBand *band = nullptr;
  // The band the next sub-detail prints under; null until a band of another type is read.
  TReportBand *master = nullptr;
};

// Removes bands and groups and detaches the data source; other components, paper, margins and
// title stay. Counting down keeps the remaining indexes valid while deletions shorten the list.
void Clear(TCustomReport &report) {
  for (int i = report.ComponentCount() - 1; i >= 0; --i) {
    TComponent *c = report.Components(i);
    if (dynamic_cast<TReportBand *>(c) || dynamic_cast<TReportGroup *>(c)) delete c;
  }
  report.SetDataSource(nullptr);
}

}  // namespace

std::vector<TReportBand *> TemplateBandOrder(const TCustomReport &report) {
  std::vector<TReportBand *> order;
  const auto bands = report.Bands();
  std::function<void(TReportBand *)> add = [&](TReportBand *band) {
    // A group may lack a header or footer, hence the null test. The search keeps a band from being
    // listed twice and also ends the recursion if sub-details refer to each other in a circle.
    if (!band || std::find(order.begin(), order.end(), band) != order.end()) return;
    order.push_back(band);
    // A sub-detail follows the band it prints under.
    for (TReportBand *other : bands)
      if (auto *sub = dynamic_cast<TReportSubDetail *>(other); sub && sub->Master() == band) add(sub);
  };
  auto ofType = [&](TBandType type) {
    for (TReportBand *band : bands)
      if (band->BandType() == type) add(band);
  };
  ofType(rbTitle);
  ofType(rbPageHeader);
  ofType(rbColumnHeader);
  // Group headers go in the order of Groups() and footers in reverse, so that groups nest: with
  // groups A and B the order is header A, header B, detail, footer B, footer A.
  for (TReportGroup *group : report.Groups()) add(group->HeaderBand());
  ofType(rbDetail);
  for (auto g = report.Groups().rbegin(); g != report.Groups().rend(); ++g) add((*g)->FooterBand());
  ofType(rbSummary);
  ofType(rbPageFooter);
  return order;
}

// Starts at the report itself and climbs the owners. A name already met nearer is skipped ignoring
// case, because FindPipeline would return the nearer pipeline for it anyway.
QStringList PipelineNames(const TCustomReport &report) {
  QStringList names;
  for (const TComponent *owner = &report; owner; owner = owner->Owner())
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (auto *pipeline = dynamic_cast<TppDBPipeline *>(owner->Components(i)); pipeline && !names.contains(pipeline->Name(), Qt::CaseInsensitive))
        names << pipeline->Name();
  return names;
}

TppDBPipeline *FindPipeline(const TCustomReport &report, const QString &name) {
  // A nearer component that bears the name but is not a pipeline fails the cast, and the search
  // goes on to the next owner.
  for (const TComponent *owner = &report; owner; owner = owner->Owner())
    if (auto *pipeline = dynamic_cast<TppDBPipeline *>(owner->FindComponent(name))) return pipeline;
  return nullptr;
}

QString PipelineName(const TReportDataSource *source) {
  auto *pipeline = dynamic_cast<const TppDBPipeline *>(source);
  return pipeline ? pipeline->Name() : QString();
}

QString SaveReportToText(const TCustomReport &report) { return Writer(report).Run(); }

// Clears first because the statements add to what is there. On any exception the bands read so far
// are removed and the same exception goes on to the caller; paper, margins and title from a report
// statement already read remain.
void LoadReportFromText(TCustomReport &report, const QString &text) {
  Clear(report);
  try {
    Reader(report).Run(text);
  } catch (...) {
    Clear(report);
    throw;
  }
}

void TReportTemplate::New() { Clear(report); }

namespace {
// Checks the settings before touching the dataset and opens it if closed. The result refers to the
// pipeline's own dataset, so its current row moves for whoever else uses it.
TDataSet &TemplateTable(const TReportTemplateDatabaseSettings &s) {
  TDataSet *data = s.DataPipeline ? s.DataPipeline->DataSet() : nullptr;
  if (!data || s.NameField.isEmpty() || s.TemplateField.isEmpty())
    throw EReportTemplateError(0, QStringLiteral("As configurações de banco do modelo não indicam a fonte de dados, o campo do nome ou o campo do modelo"));
  if (!data->Active()) data->Open();
  return *data;
}
}  // namespace

void TReportTemplate::LoadFromDatabase() {
  TDataSet &table = TemplateTable(settings);
  if (!table.Locate(settings.NameField, settings.Name))
    throw EReportTemplateError(0, QStringLiteral("Nenhum modelo de relatório chamado \"%1\"").arg(settings.Name));
  const QString text = table.FieldByName(settings.TemplateField)->AsString();
  // A missing row and a blank template both throw before LoadReportFromText runs, so in these
  // cases the report keeps its present bands. Spaces and line breaks alone count as empty.
  if (text.trimmed().isEmpty()) throw EReportTemplateError(0, QStringLiteral("O modelo de relatório \"%1\" está vazio").arg(settings.Name));
  LoadReportFromText(report, text);
}

void TReportTemplate::SaveToDatabase() {
  // The text is made first: a report that cannot be written throws here, before the dataset is
  // opened or a row put into edit mode.
  const QString text = SaveReportToText(report);
  TDataSet &table = TemplateTable(settings);
  if (table.Locate(settings.NameField, settings.Name)) {
    table.Edit();
  } else {
    // The name is set on a new row alone; an existing row was found by it and already has it.
    table.Append();
    table.FieldByName(settings.NameField)->SetAsString(settings.Name);
  }
  table.FieldByName(settings.TemplateField)->SetAsString(text);
  table.Post();
}
