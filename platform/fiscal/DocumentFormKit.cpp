/*
 * Turns fields of the document's XML into formatted texts and places them, with boxes, lines, bar
 * codes and images, as draw operations on the sheets of a TFormWriter. A table entry's path and
 * format are parsed once, the value is read from the node, formatted, fitted to its cell and
 * appended to the current page. Parts that repeat from sheet to sheet are recorded through Fixo
 * and Grava, and FechaFolha joins a sheet's recordings into one shared group. The caches of paths,
 * widths, recordings and symbols are per thread; the marks' images are shared under a mutex.
 * Several caches are keyed by the address of a text, so those texts must be static.
 */
#include "DocumentFormKit.h"

#include "DecimalText.h"
#include "ReportFonts.h"

#include <QFont>
#include <QMap>
#include <QMutex>
#include <QPainter>
#include <QVarLengthArray>
#include <cstring>
#include <map>
#include <unordered_map>
#include <cmath>

namespace docform {

namespace {

constexpr double kLegenda = 5;   // pt of a box's caption
constexpr double kAltoLegenda = 2.2;  // mm the caption takes at the box's top
constexpr double kMargem = 0.6;  // mm between a box's frame and its texts

// A point goes before a digit when the digits left are a multiple of three: "1234567" gives
// "1.234.567". No digits at all give "0".
QString Agrupa(const QString &inteiros) {
  QString out;
  for (int i = 0; i < inteiros.size(); ++i) {
    if (i > 0 && (inteiros.size() - i) % 3 == 0) out += u'.';
    out += inteiros[i];
  }
  return out.isEmpty() ? QStringLiteral("0") : out;
}

// The XML's plain decimal text ("-1234.5") written with the decimals asked for, when the
// decimals beyond those are zeros and it has no more significant digits than a double
// keeps: nothing to round, and reading the text costs far less than converting it (a
// sheet shows hundreds of numbers). False leaves the number to RoundDecimal.
bool SemArredondar(QStringView valor, int casas, QString &out) {
  const qsizetype n = valor.size(), inicio = n > 0 && valor[0] == u'-' ? 1 : 0;
  qsizetype ponto = -1;
  for (qsizetype i = inicio; i < n; ++i) {
    if (valor[i] == u'.' && ponto < 0) ponto = i;
    else if (!valor[i].isDigit()) return false;
  }
  const qsizetype fim = ponto < 0 ? n : ponto;
  const qsizetype decimais = ponto < 0 ? 0 : n - ponto - 1;
  // Texts such as ".5" and "5." go the long way. The limit of 30 decimals is what keeps the buffer
  // below large enough.
  if (fim == inicio || casas > 30 || (ponto >= 0 && decimais == 0)) return false;
  // With two decimals asked for, "12.5000" passes and "12.505" does not, as it needs rounding.
  for (qsizetype i = ponto + 1 + casas; ponto >= 0 && i < n; ++i)
    if (valor[i] != u'0') return false;
  qsizetype zeros = inicio;
  while (zeros < fim && valor[zeros] == u'0') ++zeros;
  // The significant digits: from the first digit that is not zero to the last one.
  qsizetype primeiro = -1, ultimo = -1, posicao = 0;
  for (qsizetype i = zeros; i < n; ++i) {
    if (i == ponto) continue;
    if (valor[i] != u'0') {
      if (primeiro < 0) primeiro = posicao;
      ultimo = posicao;
    }
    ++posicao;
  }
  // The span between the first and last non-zero digits is counted, so "0.05" has one significant
  // digit and zeros at either end cost nothing.
  if (primeiro >= 0 && ultimo - primeiro + 1 > 15) return false;
  const qsizetype inteiros = fim - zeros;
  char16_t texto[96];
  qsizetype t = 0;
  // A zero loses its sign: "-0.00" is written "0,00".
  if (inicio == 1 && primeiro >= 0) texto[t++] = u'-';
  if (inteiros == 0) texto[t++] = u'0';
  // The integer part has to stay under 60 characters; the comma and up to 30 decimals then still
  // fit in the 96.
  for (qsizetype i = 0; i < inteiros && t < 60; ++i) {
    if (i > 0 && (inteiros - i) % 3 == 0) texto[t++] = u'.';
    texto[t++] = valor[zeros + i].unicode();
  }
  if (t >= 60) return false;
  if (casas > 0) {
    texto[t++] = u',';
    for (int i = 0; i < casas; ++i) texto[t++] = i < decimais ? valor[ponto + 1 + i].unicode() : u'0';
  }
  out = QString(reinterpret_cast<const QChar *>(texto), t);
  return true;
}

// A decimal text of the XML with the decimals asked for, Brazilian separators.
QString Numero(const QString &valor, int casas) {
  QString out;
  if (SemArredondar(valor, casas, out)) return out;
  bool ok = false;
  const double v = valor.toDouble(&ok);
  // Text that is not a number is shown as it came.
  if (!ok) return valor;
  const TDecimalText d = RoundDecimal(v, casas);
  // The sign is tested after rounding, so "-0.001" with two decimals gives "0,00".
  out = (d.Negative && !d.IsZero() ? QStringLiteral("-") : QString()) + Agrupa(d.IntDigits);
  if (casas > 0) out += u',' + d.FracDigits;
  return out;
}

int CasasDoXml(const QString &valor) {
  const int ponto = valor.indexOf(u'.');
  return ponto < 0 ? 0 : int(valor.size()) - ponto - 1;
}

QString Digitos(const QString &valor) {
  QString d;
  for (QChar c : valor)
    if (c.isDigit()) d += c;
  return d;
}

// Groups the digits by the mask's '9's; a count of digits the mask does not take stays.
QString Mascara(const QString &digitos, const QString &mascara) {
  // The empty result tells Formata to fall back to the original text. With a fitting count, eight
  // digits in "99999-999" give "12345-678".
  if (digitos.size() != mascara.count(u'9')) return QString();
  QString out;
  int i = 0;
  for (QChar c : mascara) out += c == u'9' ? digitos[i++] : c;
  return out;
}

}  // namespace

namespace {

// The formats of Formata, told apart once per table entry rather than once per value.
enum class TFormato { Texto, Inteiro, Dinheiro, Peso, Numero, Quantidade, Unitario, Data, Hora, DataHora, Doc, Cep, Fone,
                      Chave, Nro, Serie, Outro };

TFormato FormatoDe(const QString &f) {
  static const QHash<QString, TFormato> nomes{
      {"", TFormato::Texto},        {"*", TFormato::Inteiro},   {"v", TFormato::Dinheiro}, {"%", TFormato::Dinheiro},
      {"p", TFormato::Peso},        {"i", TFormato::Numero},    {"q", TFormato::Quantidade}, {"u", TFormato::Unitario},
      {"d", TFormato::Data},        {"h", TFormato::Hora},      {"dh", TFormato::DataHora}, {"doc", TFormato::Doc},
      {"cep", TFormato::Cep},       {"fone", TFormato::Fone},   {"chave", TFormato::Chave}, {"nro", TFormato::Nro},
      {"serie", TFormato::Serie}};
  // An unlisted name becomes Outro, which Formata lets through unchanged.
  return nomes.value(f, TFormato::Outro);
}

// These formats are aligned to the right when the cell's style does not choose a side.
bool Numerico(TFormato f) {
  return f == TFormato::Dinheiro || f == TFormato::Peso || f == TFormato::Numero || f == TFormato::Quantidade ||
         f == TFormato::Unitario;
}

bool DigitosEm(QStringView v, qsizetype de, qsizetype ate) {
  for (qsizetype i = de; i < ate; ++i)
    if (!v[i].isDigit()) return false;
  return true;
}

// A date or date-time of the XML ("2024-03-05", "2024-03-05T14:07:09-03:00") as it
// begins; false when it does not begin as one.
bool LeData(QStringView v, QStringView &ano, QStringView &mes, QStringView &dia, QStringView &hora) {
  // Checks the shape of the text, not the ranges of month and day. The views point into the
  // caller's string, which must outlive them.
  if (v.size() < 10 || !DigitosEm(v, 0, 4) || v[4] != u'-' || !DigitosEm(v, 5, 7) || v[7] != u'-' || !DigitosEm(v, 8, 10))
    return false;
  ano = v.mid(0, 4);
  mes = v.mid(5, 2);
  dia = v.mid(8, 2);
  const bool comHora = v.size() >= 19 && v[10] == u'T' && DigitosEm(v, 11, 13) && v[13] == u':' && DigitosEm(v, 14, 16) &&
                       v[16] == u':' && DigitosEm(v, 17, 19);
  // The time is taken when hours, minutes and seconds are complete. Whatever follows, such as the
  // zone "-03:00", is ignored and the time is not converted.
  hora = comHora ? v.mid(11, 8) : QStringView();
  return true;
}

// Blank values stay blank and a value that does not suit its format comes back trimmed but
// otherwise untouched, so odd data stays visible on the sheet.
QString Formata(const QString &bruto, TFormato formato) {
  const QString valor = bruto.trimmed();
  if (valor.isEmpty() || formato == TFormato::Texto || formato == TFormato::Inteiro) return valor;
  switch (formato) {
    case TFormato::Dinheiro: return Numero(valor, 2);
    case TFormato::Peso: return Numero(valor, 3);
    case TFormato::Numero: return Numero(valor, 0);
    // Keeps the decimals the XML wrote, up to four: "2.5" gives "2,5" and "10.0000" gives
    // "10,0000".
    case TFormato::Quantidade: return Numero(valor, std::min(4, CasasDoXml(valor)));
    case TFormato::Unitario: {
      const int ponto = valor.indexOf(u'.');
      int casas = CasasDoXml(valor);
      while (casas > 2 && valor[ponto + casas] == u'0') --casas;
      return Numero(valor, std::max(2, casas));
    }
    case TFormato::Data:
    case TFormato::Hora:
    case TFormato::DataHora: {
      QStringView ano, mes, dia, hora;
      if (!LeData(valor, ano, mes, dia, hora)) return valor;
      QString data;
      data.reserve(19);
      data.append(dia).append(u'/').append(mes).append(u'/').append(ano);
      if (formato == TFormato::Data) return data;
      // A date without a time gives an empty text here, and the box of the hour stays blank.
      if (formato == TFormato::Hora) return hora.toString();
      if (!hora.isEmpty()) data.append(u' ').append(hora);
      return data;
    }
    default: break;
  }
  // From here the formats work on the digits alone, so a value that already has punctuation gets
  // the same mask as a bare one.
  const QString d = Digitos(valor);
  QString out;
  if (formato == TFormato::Doc)
    out = d.size() == 14 ? Mascara(d, "99.999.999/9999-99") : d.size() == 11 ? Mascara(d, "999.999.999-99") : QString();
  else if (formato == TFormato::Cep)
    out = Mascara(d, "99999-999");
  else if (formato == TFormato::Fone)
    out = d.size() == 10 ? Mascara(d, "(99) 9999-9999") : d.size() == 11 ? Mascara(d, "(99) 99999-9999") : QString();
  else if (formato == TFormato::Chave) {
    for (int i = 0; i < d.size(); i += 4) out += (i ? " " : "") + d.mid(i, 4);
  } else if (formato == TFormato::Nro) {
    // "1234" becomes "000.001.234"; more than nine digits leave out empty and the value as it was.
    if (d.size() <= 9) out = Mascara(d.rightJustified(9, u'0'), "999.999.999");
  } else if (formato == TFormato::Serie) {
    if (d.size() <= 3) out = d.rightJustified(3, u'0');
  }
  return out.isEmpty() ? valor : out;
}

}  // namespace

bool FormatoNumerico(const QString &formato) { return Numerico(FormatoDe(formato)); }

// Tells Texto to shrink the letters instead of dropping words. The format "*" exists for that
// alone: it leaves the text as it is.
bool FormatoInteiro(const QString &formato) { return !formato.isEmpty(); }

QString Formata(const QString &bruto, const QString &formato) { return Formata(bruto, FormatoDe(formato)); }

namespace {

// A path read once: its alternatives, each a text of its own ("=0") or steps below the
// node, the last perhaps an attribute.
struct TPasso {
  std::string nome;
  bool atributo = false, qualquer = false;
};
struct TAlternativa {
  bool literal = false;
  QString texto;
  std::vector<TPasso> passos;
};
using TCaminho = std::vector<TAlternativa>;

// "total/ICMSTot/vBC|=0" gives two alternatives, three steps and the literal "0". The split at '|'
// comes first, so a literal here cannot contain that character.
TCaminho LeCaminho(const QString &caminho) {
  TCaminho alternativas;
  for (const QString &alternativa : caminho.split(u'|')) {
    TAlternativa a;
    if (alternativa.startsWith(u'=')) {
      a.literal = true;
      a.texto = alternativa.mid(1);
    } else {
      for (const QString &p : alternativa.split(u'/', Qt::SkipEmptyParts)) {
        TPasso passo;
        passo.atributo = p.startsWith(u'@');
        passo.qualquer = p == u"*";
        passo.nome = (passo.atributo ? p.mid(1) : p).toStdString();
        a.passos.push_back(passo);
      }
    }
    alternativas.push_back(a);
  }
  return alternativas;
}

// A path's reading, once for the life of the thread.
const TCaminho &Caminho(const QString &caminho) {
  // An insertion may move the stored paths, so the returned reference is for immediate use, as
  // Campo does.
  thread_local QHash<QString, TCaminho> lidos;
  auto achado = lidos.constFind(caminho);
  if (achado == lidos.constEnd()) achado = lidos.insert(caminho, LeCaminho(caminho));
  return *achado;
}

// The first text the steps reach below the node, in document order: an attribute's value
// (its first holder's, even empty), or the first element's text that is not empty.
bool Procura(const pugi::xml_node &no, const std::vector<TPasso> &passos, size_t i, QString &texto) {
  // With the steps used up, this node's own text is the answer; an empty one returns false, which
  // sends the callers on to the next candidate.
  if (i == passos.size()) {
    const char *t = no.text().get();
    if (!*t) return false;
    texto = QString::fromUtf8(t);
    return true;
  }
  const TPasso &passo = passos[i];
  if (passo.atributo) {
    const pugi::xml_attribute a = no.attribute(passo.nome.c_str());
    if (a) texto = QString::fromUtf8(a.value());
    return bool(a);
  }
  if (passo.qualquer) {
    for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element && Procura(c, passos, i + 1, texto)) return true;
    return false;
  }
  const char *nome = passo.nome.c_str();
  for (pugi::xml_node c = no.child(nome); c; c = c.next_sibling(nome))
    if (Procura(c, passos, i + 1, texto)) return true;
  return false;
}

QString Campo(const pugi::xml_node &no, const TCaminho &caminho) {
  // Alternatives are tried in order and a blank one is passed over. A literal ends the search, so
  // alternatives written after it have no effect.
  for (const TAlternativa &a : caminho) {
    if (a.literal) return a.texto;
    QString texto;
    Procura(no, a.passos, 0, texto);
    if (!texto.trimmed().isEmpty()) return texto.trimmed();
  }
  return QString();
}

// Where a table's value comes from (TFormDados::Valor) and how it is shown, read once per
// entry of a table: the forms' tables are static data.
struct TOrigem {
  enum { Nada, Caminho, Calculado, Literal } tipo = Nada;
  TCaminho caminho;
  QString nome;  // the computed value's name, or the text
  TFormato formato = TFormato::Texto;
  bool numero = false, inteiro = false;

  // numero is initialized from formato, which has to stay declared before it. The prefixes follow
  // the same rules as TFormDados::Valor; a change in one belongs in the other.
  TOrigem(const QString &campo, const QString &f)
      : formato(FormatoDe(f)), numero(Numerico(formato)), inteiro(FormatoInteiro(f)) {
    if (campo.startsWith(u'@')) {
      tipo = Caminho;
      caminho = LeCaminho(campo.mid(1));
    } else if (campo.startsWith(u'$')) {
      tipo = Calculado;
      nome = campo.mid(1);
    } else if (campo.startsWith(u'=')) {
      tipo = Literal;
      nome = campo.mid(1);
    }
  }
  QString Valor(const TFormDados &dados) const {
    switch (tipo) {
      case Caminho: return Campo(dados.no, caminho);
      case Calculado: return dados.calculados.value(nome);
      case Literal: return nome;
      case Nada: break;
    }
    return QString();
  }
};

// Found by the addresses of the two texts, not by their contents. A buffer reused for another text
// would get the earlier entry, so both must be static.
const TOrigem &Origem(const char *campo, const char *formato) {
  struct Chave {
    const char *campo, *formato;
    bool operator==(const Chave &o) const { return campo == o.campo && formato == o.formato; }
  };
  struct Espalha {
    size_t operator()(const Chave &c) const { return std::hash<const void *>()(c.campo) * 31 + std::hash<const void *>()(c.formato); }
  };
  thread_local std::unordered_map<Chave, std::unique_ptr<TOrigem>, Espalha> lidas;
  std::unique_ptr<TOrigem> &o = lidas[{campo, formato}];
  if (!o) o = std::make_unique<TOrigem>(QString::fromUtf8(campo), QString::fromUtf8(formato));
  return *o;
}

}  // namespace

QString Campo(const pugi::xml_node &no, const QString &caminho) { return Campo(no, Caminho(caminho)); }

// Also keyed by address, for paths written as literals in the code; a path built at run time
// belongs in the QString overload.
QString CampoDoCodigo(const pugi::xml_node &no, const char *caminho) {
  thread_local std::unordered_map<const char *, TCaminho> lidos;
  auto achado = lidos.find(caminho);
  if (achado == lidos.end()) achado = lidos.emplace(caminho, LeCaminho(QString::fromUtf8(caminho))).first;
  return Campo(no, achado->second);
}

QString TFormDados::Valor(const QString &campo) const {
  if (campo.startsWith(u'@')) return Campo(no, campo.mid(1));
  if (campo.startsWith(u'$')) return calculados.value(campo.mid(1));
  if (campo.startsWith(u'=')) return campo.mid(1);
  return QString();
}

// Returns the text with two flags: numero decides the default alignment, inteiro whether the text
// shrinks to fit.
TFormValue ValorDaTabela(const TFormDados &dados, const char *campo, const char *formato) {
  const TOrigem &o = Origem(campo, formato);
  return {Formata(o.Valor(dados), o.formato), o.numero, o.inteiro};
}

TReportFont Fonte(double pt, bool negrito) {
  TReportFont f;
  f.Size = pt;
  f.Bold = negrito;
  return f;
}

double AlturaLinha(double pt, bool negrito) {
  thread_local QHash<int, double> alturas;
  // Size and weight packed in one number: 7.5 pt bold gives 750 * 2 + 1 = 1501. Sizes that differ
  // by less than a hundredth of a point may share an entry.
  const int chave = int(pt * 100) * 2 + (negrito ? 1 : 0);
  const auto achada = alturas.constFind(chave);
  return achada != alturas.constEnd() ? *achada : *alturas.insert(chave, LineHeightMm(Fonte(pt, negrito)));
}

namespace {

// The widths of the texts already measured: a form repeats its captions on every sheet.
double Largura(const QString &texto, const TReportFont &fonte) {
  thread_local QHash<std::pair<int, QString>, double> larguras;
  // Bounds the memory of a long run; clearing costs new measurements and nothing else.
  if (larguras.size() > 100000) larguras.clear();
  const std::pair<int, QString> chave{int(fonte.Size * 100) * 2 + (fonte.Bold ? 1 : 0), texto};
  const auto achada = larguras.constFind(chave);
  return achada != larguras.constEnd() ? *achada : *larguras.insert(chave, TextWidthMm(texto, fonte));
}

// The words of the (simplified) text that fit the width, and what follows them. A line
// grows with every word it takes, so the words that fit are found by halving.
std::pair<QString, QString> CortaNaPalavra(const QString &texto, const TReportFont &fonte, double largura) {
  // Expects single spaces between words, as simplified() leaves them. The small tolerance keeps a
  // text measured at exactly the width from being broken by rounding.
  if (Largura(texto, fonte) <= largura + 1e-6) return {texto, QString()};
  QVarLengthArray<qsizetype, 64> espacos;  // where each word but the last ends
  for (qsizetype i = 0; i < texto.size(); ++i)
    if (texto[i] == u' ') espacos.append(i);
  // cabem is the largest count of words known to fit. For "A B C" the spaces are at 1 and 3; if
  // two words fit, the result is "A B" and "C".
  qsizetype cabem = 0, de = 1, ate = espacos.size();
  while (de <= ate) {
    const qsizetype meio = (de + ate) / 2;
    if (Largura(texto.left(espacos[meio - 1]), fonte) <= largura + 1e-6) {
      cabem = meio;
      de = meio + 1;
    } else {
      ate = meio - 1;
    }
  }
  // At least one character is taken even if it is too wide, which is what lets the loops of the
  // callers end.
  if (cabem == 0) {
    // One word longer than the line: as much of it as fits.
    QString parte = espacos.isEmpty() ? texto : texto.left(espacos[0]);
    while (parte.size() > 1 && Largura(parte, fonte) > largura + 1e-6) parte.chop(1);
    return {parte, texto.mid(parte.size()).trimmed()};
  }
  return {texto.left(espacos[cabem - 1]), texto.mid(espacos[cabem - 1] + 1).trimmed()};
}

}  // namespace

// Blank paragraphs give no line and a blank text gives an empty list, so a caller that needs room
// for one line has to see to it itself.
QStringList Linhas(const QString &texto, double pt, bool negrito, double largura) {
  const TReportFont fonte = Fonte(pt, negrito);
  QStringList linhas;
  for (QString paragrafo : QString(texto).remove(u'\r').split(u'\n')) {
    paragrafo = paragrafo.simplified();
    if (paragrafo.isEmpty()) continue;
    while (!paragrafo.isEmpty()) {
      auto [linha, resto] = CortaNaPalavra(paragrafo, fonte, largura);
      linhas << linha;
      paragrafo = resto;
    }
  }
  return linhas;
}

namespace {

// Identifies a recording by its owner's address, a variant and the place. The frame is part of it
// because the recorded ops are already in sheet coordinates: the same table in another frame is
// another drawing.
struct TChaveFixa {
  const void *chave;
  int variante;
  double x, y, escala;
  bool girado;
  QRectF lugar;
  bool operator==(const TChaveFixa &o) const {
    return chave == o.chave && variante == o.variante && x == o.x && y == o.y && escala == o.escala &&
           girado == o.girado && lugar == o.lugar;
  }
};
struct TEspalhaFixa {
  size_t operator()(const TChaveFixa &c) const {
    return qHashMulti(0, c.chave, c.variante, c.x, c.y, c.escala, c.girado, c.lugar.x(), c.lugar.y(), c.lugar.width(),
                      c.lugar.height());
  }
};
using TGravado = std::shared_ptr<const std::vector<TReportDrawOp>>;
using TFixos = std::unordered_map<TChaveFixa, TGravado, TEspalhaFixa>;

TFixos &Fixos() {
  thread_local TFixos fixos;
  return fixos;
}

// The fixed parts of sheets, joined: by the recordings a sheet holds, in their order. A
// joined group keeps its recordings, so that no other recording takes their addresses.
struct TJuncao {
  std::vector<TGravado> partes;
  TGravado grupo;
};
std::map<std::vector<const void *>, TJuncao> &Juncoes() {
  thread_local std::map<std::vector<const void *>, TJuncao> juncoes;
  return juncoes;
}

}  // namespace

// When true, the part is already on the sheet and the caller must not draw it again. An empty
// recording, such as a cell with neither frame nor caption, also counts as found but adds nothing.
bool TFormWriter::Fixo(const void *chave, int variante, const QRectF &lugar) {
  TFixos &fixos = Fixos();
  const auto achado = fixos.find({chave, variante, frame.origem.x(), frame.origem.y(), frame.escala, frame.girado, lugar});
  if (achado == fixos.end()) return false;
  if (!achado->second->empty()) fixosDaFolha.push_back(achado->second);
  return true;
}

// Moves the ops from desde to the end out of the page into a recording. Between taking desde and
// this call nothing variable may be drawn, and no other recorded part: its ops would go to the
// sheet's list by themselves and be absent when the outer part is replayed.
void TFormWriter::Grava(const void *chave, int variante, const QRectF &lugar, size_t desde) {
  TFixos &fixos = Fixos();
  // Sheets and joined groups hold their recordings by shared pointer, so clearing the table does
  // not take a drawing away from them.
  if (fixos.size() > 20000) fixos.clear();
  std::vector<TReportDrawOp> &ops = Pagina().ops;
  const auto de = ops.begin() + qsizetype(desde);
  auto gravado = std::make_shared<const std::vector<TReportDrawOp>>(std::make_move_iterator(de), std::make_move_iterator(ops.end()));
  ops.erase(de, ops.end());
  fixos[{chave, variante, frame.origem.x(), frame.origem.y(), frame.escala, frame.girado, lugar}] = gravado;
  if (!gravado->empty()) fixosDaFolha.push_back(std::move(gravado));
}

// Has to run while the last page is still the one the recordings were drawn for. The group is
// appended, so indexes given out by Texto for that page stay valid.
void TFormWriter::FechaFolha() {
  if (fixosDaFolha.empty() || paginas.empty()) return;
  std::vector<const void *> chave;
  chave.reserve(fixosDaFolha.size());
  // The addresses in order are the key: two sheets with the same fixed parts in the same sequence
  // find the same group and share its ops.
  for (const TGravado &g : fixosDaFolha) chave.push_back(g.get());
  auto &juncoes = Juncoes();
  auto achada = juncoes.find(chave);
  if (achada == juncoes.end()) {
    if (juncoes.size() > 500) juncoes.clear();
    auto grupo = std::make_shared<std::vector<TReportDrawOp>>();
    for (const TGravado &g : fixosDaFolha) grupo->insert(grupo->end(), g->begin(), g->end());
    // The list of recordings is copied into the entry, so emptying the sheet's own list below does
    // not release them.
    achada = juncoes.emplace(std::move(chave), TJuncao{fixosDaFolha, std::move(grupo)}).first;
  }
  TReportDrawOp op;
  op.kind = TReportDrawOp::Group;
  op.group = achada->second.grupo;
  paginas.back().ops.push_back(std::move(op));
  fixosDaFolha.clear();
}

// Turned, x runs up the sheet and y to the right, without scaling: from the origin (5, 205), the
// point (160, 0) lands at (5, 45). Otherwise the scale stretches x alone and leaves heights as
// they are.
QPointF TFormWriter::Mapeia(QPointF p) const {
  if (frame.girado) return {frame.origem.x() + p.y(), frame.origem.y() - p.x()};
  return {frame.origem.x() + p.x() * frame.escala, frame.origem.y() + p.y()};
}

// Uses the same usable width as Texto and Quebrado, so lines counted here match the lines drawn. A
// 51 mm column has 49.8 mm for text at scale 1 and 66.63 at 1.33.
QStringList TFormWriter::Linhas(const QString &texto, double pt, bool negrito, double largura) const {
  return docform::Linhas(texto, pt, negrito, (frame.girado ? largura : largura * frame.escala) - 2 * kMargem);
}

// In a turned frame the mapped corners come out with a negative height, which normalized() puts
// right.
QRectF TFormWriter::NaFolha(const QRectF &r) const { return QRectF(Mapeia(r.topLeft()), Mapeia(r.bottomRight())).normalized(); }

void TFormWriter::Caixa(const QRectF &r, double pena) {
  TReportDrawOp op;
  op.kind = TReportDrawOp::Rect;
  op.rect = NaFolha(r);
  op.penWidth = pena;
  op.color = QColor();
  Pagina().ops.push_back(std::move(op));
}

void TFormWriter::Linha(QPointF a, QPointF b, double pena) {
  TReportDrawOp op;
  op.kind = TReportDrawOp::Line;
  op.rect = QRectF(Mapeia(a), Mapeia(b));
  op.penWidth = pena;
  Pagina().ops.push_back(std::move(op));
}

void TFormWriter::Tracejado(QPointF a, QPointF b) {
  // Whole steps of about 4 mm: 200 mm make 50, each a dash of 2.4 mm and a gap of 1.6. The minimum
  // of one avoids a division by zero on very short lines.
  const QPointF passo = (b - a) / std::max(1.0, std::round(std::hypot(b.x() - a.x(), b.y() - a.y()) / 4));
  // The scalar product stops the loop if rounding carries p slightly past b.
  for (QPointF p = a; (b - p).manhattanLength() > 1e-6 && QPointF::dotProduct(b - p, passo) > 0; p += passo)
    Linha(p, p + passo * 0.6, 0.15);
}

namespace {

// Whether simplified() would leave the text as it is (it copies it all the same).
bool JaSimples(const QString &texto) {
  // Starting as if after a space makes a leading space fail like a double one; a trailing one
  // fails at the end.
  bool espaco = true;
  for (const QChar c : texto) {
    if (c.isSpace()) {
      if (espaco || c != u' ') return false;
      espaco = true;
    } else {
      espaco = false;
    }
  }
  return !espaco || texto.isEmpty();
}

}  // namespace

// Appends one line of text and returns its index in the page's ops, or -1 when the text is blank
// and nothing is drawn.
int TFormWriter::Texto(const QRectF &r, const QString &bruto, double pt, bool negrito, int alinhamento, bool numero,
                       const QColor &cor) {
  const QString texto = JaSimples(bruto) ? bruto : bruto.simplified();
  if (texto.isEmpty()) return -1;
  const double largura = (frame.girado ? r.width() : r.width() * frame.escala) - 2 * kMargem;
  TReportFont fonte = Fonte(pt, negrito);
  fonte.Color = cor;
  QString linha = texto;
  if (numero) {
    double medida = Largura(linha, fonte);
    // Goes down by a quarter point until the text fits or the size is no longer above 3.5.
    while (fonte.Size > 3.5 && medida > largura + 1e-6) {
      fonte.Size -= 0.25;
      medida = Largura(linha, fonte);
    }
    // Beyond the smallest letters it keeps the side it is aligned to.
    while (linha.size() > 1 && medida > largura + 1e-6) {
      // Right-aligned text loses characters at the start, other text at the end.
      if (alinhamento == reportalign::Right)
        linha.remove(0, 1);
      else
        linha.chop(1);
      medida = Largura(linha, fonte);
    }
  } else {
    // Words beyond the width are left out here; Quebrado is the one that carries them to another
    // line.
    linha = CortaNaPalavra(texto, fonte, largura).first;
  }
  TReportDrawOp op;
  op.kind = TReportDrawOp::Text;
  const QRectF area = NaFolha(r);
  const double alto = AlturaLinha(fonte.Size, fonte.Bold);
  op.rotation = frame.girado ? 90 : 0;
  // Turned text has its line's thickness along the sheet's x and its length along y, so the
  // margins move to the top and bottom of the area.
  op.rect = frame.girado ? QRectF(area.left(), area.top() + kMargem, std::min(alto, area.width()), area.height() - 2 * kMargem)
                         : QRectF(area.left() + kMargem, area.top(), area.width() - 2 * kMargem, std::min(alto, area.height()));
  op.text = std::move(linha);
  op.font = fonte;
  op.alignment = alinhamento;
  Pagina().ops.push_back(std::move(op));
  return int(Pagina().ops.size()) - 1;
}

// Writes the lines the box can hold and returns the rest, ready to be passed to another box. An
// empty result means the whole text was placed.
QString TFormWriter::Quebrado(const QRectF &r, const QString &texto, double pt, bool negrito, int alinhamento,
                              const QColor &cor) {
  const double largura = (frame.girado ? r.width() : r.width() * frame.escala) - 2 * kMargem;
  const double alto = AlturaLinha(pt, negrito);
  // The tolerance keeps the last line of a box whose height is an exact multiple of the line's.
  const int cabem = std::max(0, int((r.height() + 1e-6) / alto));
  const TReportFont fonte = Fonte(pt, negrito);
  QStringList paragrafos = QString(texto).remove(u'\r').split(u'\n');
  int linha = 0;
  while (!paragrafos.isEmpty()) {
    QString p = paragrafos.takeFirst().simplified();
    while (!p.isEmpty()) {
      if (linha >= cabem) {
        // The unfinished paragraph goes back in front of the untouched ones, so order and line
        // breaks survive the move to the next box.
        paragrafos.prepend(p);
        return paragrafos.join(u'\n');
      }
      auto [parte, resto] = CortaNaPalavra(p, fonte, largura);
      // The part was cut to the width Texto works out for the same rectangle, so it is not cut a
      // second time.
      Texto(QRectF(r.left(), r.top() + linha * alto, r.width(), alto), parte, pt, negrito, alinhamento, false, cor);
      ++linha;
      p = resto;
    }
  }
  return QString();
}

void TFormWriter::Codigo(const QRectF &r, TBarCodeType tipo, const QString &valor, double modulo) {
  if (valor.isEmpty()) return;
  // Every sheet of a document repeats its key's bar code: one symbol serves them all.
  thread_local QHash<std::pair<int, QString>, std::shared_ptr<const TBarCode>> feitos;
  // Cleared before the reference below is taken; clearing afterwards would leave it dangling.
  if (feitos.size() > 1000) feitos.clear();
  std::shared_ptr<const TBarCode> &simbolo = feitos[{int(tipo), valor}];
  if (!simbolo) simbolo = std::make_shared<const TBarCode>(tipo, valor);
  QRectF area = NaFolha(r);
  const double largura = simbolo->TotalWidthMm(modulo);
  // A linear code is centred at its natural width, or takes the area's width when it would be
  // wider. Other codes get a square, centred and set against the top.
  if (simbolo->Linear()) {
    if (largura < area.width()) area = QRectF(area.center().x() - largura / 2, area.top(), largura, area.height());
  } else {
    const double lado = std::min(area.width(), area.height());
    area = QRectF(area.center().x() - lado / 2, area.top(), lado, lado);
  }
  TReportDrawOp op;
  op.kind = TReportDrawOp::BarCode;
  op.rect = area;
  op.barCode = simbolo;
  Pagina().ops.push_back(std::move(op));
}

void TFormWriter::Imagem(const QRectF &r, const QImage &imagem) {
  if (imagem.isNull()) return;
  QRectF area = NaFolha(r);
  // Fits the image inside the area without distortion; the spare room is split evenly on both
  // sides.
  const QSizeF cabe = QSizeF(imagem.size()).scaled(area.size(), Qt::KeepAspectRatio);
  area = QRectF(area.center().x() - cabe.width() / 2, area.center().y() - cabe.height() / 2, cabe.width(), cabe.height());
  TReportDrawOp op;
  op.kind = TReportDrawOp::Image;
  op.rect = area;
  op.image = imagem;
  Pagina().ops.push_back(std::move(op));
}

void TFormWriter::Tarja(const QRectF &r, const QString &texto, const QColor &cor) {
  // One image per mark and colour for the whole run: the PDF writer keeps one copy.
  static QMutex guarda;
  static QMap<QString, QImage> feitas;
  // The colour's name includes its transparency, so the same text in two strengths gets two
  // images.
  const QString chave = texto + cor.name(QColor::HexArgb);
  QImage imagem;
  {
    // Held while the image is painted too, so two threads asking for the same new mark do not both
    // build it.
    QMutexLocker lock(&guarda);
    imagem = feitas.value(chave);
    if (imagem.isNull()) {
      imagem = QImage(800, 500, QImage::Format_ARGB32_Premultiplied);
      imagem.fill(Qt::transparent);
      QPainter p(&imagem);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      QFont fonte(printfonts::SansFamily());
      fonte.setBold(true);
      fonte.setPixelSize(65);
      p.setFont(fonte);
      p.setPen(cor);
      p.translate(400, 250);
      p.rotate(-30);
      p.drawText(QRectF(-450, -60, 900, 120), Qt::AlignCenter, texto);
      // The painter has to let go before the image is stored: copying a QImage that is being
      // painted makes a deep copy instead of sharing it.
      p.end();
      feitas.insert(chave, imagem);
    }
  }
  Imagem(r, imagem);
}

// Widened by the margin on both sides because Texto takes it off again, which lines the title up
// with the edge of the box below instead of its contents.
void Titulo(TFormWriter &w, double x, double y, double largura, const QString &texto) {
  w.Texto(QRectF(x - kMargem, y, largura + 2 * kMargem, 3.2), texto, 6, true, reportalign::Left);
}

// The recorded version, for fixed titles: the literal's address is the key, so a text from a
// temporary buffer does not belong here. Titles that vary use the QString overload.
void Titulo(TFormWriter &w, double x, double y, double largura, const char *texto) {
  const QRectF lugar(x, y, largura, 0);
  if (w.Fixo(texto, 0, lugar)) return;
  const size_t desde = w.Pagina().ops.size();
  Titulo(w, x, y, largura, QString::fromUtf8(texto));
  w.Grava(texto, 0, lugar, desde);
}

// Fills one block from y to fundo and advances proxima past the rows it placed. The caller goes on
// with the same proxima on another sheet while rows remain; if no row fits, it comes back
// unchanged.
double ListaEmDuasColunas(TFormWriter &w, double y, double fundo, double largura, const QString &titulo,
                          const std::vector<TFormListColumn> &colunas, const std::vector<QStringList> &linhas,
                          size_t &proxima) {
  Titulo(w, 0, y, largura, titulo);
  y += 3.4;
  const double linha = AlturaLinha(6), metade = largura / 2;
  w.Caixa(QRectF(0, y, largura, fundo - y));
  w.Linha(QPointF(metade, y), QPointF(metade, fundo), 0.15);
  for (int lado = 0; lado < 2; ++lado) {
    double x = lado * metade;
    for (const TFormListColumn &c : colunas) {
      w.Texto(QRectF(x, y + 0.3, c.w, 2.4), QString::fromUtf8(c.legenda), 5, false, reportalign::Left);
      x += c.w;
    }
  }
  // Rows alternate between the halves: row 0 on the left, row 1 on the right, row 2 below row 0. A
  // row with fewer values than columns leaves the others blank.
  for (double yl = y + 2.8; proxima < linhas.size() && yl + linha <= fundo + 1e-6; yl += linha)
    for (int lado = 0; lado < 2 && proxima < linhas.size(); ++lado) {
      const QStringList &valores = linhas[proxima++];
      double x = lado * metade;
      for (size_t c = 0; c < colunas.size(); ++c) {
        w.Texto(QRectF(x, yl, colunas[c].w, linha), valores.value(int(c)), 6, false, reportalign::Left,
                colunas[c].inteiro);
        x += colunas[c].w;
      }
    }
  return fundo + 0.6;
}

namespace {

// The texts of the forms' tables (static data), converted once each (a copy shares it).
QString DaTabela(const char *texto) {
  thread_local QHash<const char *, QString> lidos;
  auto achado = lidos.constFind(texto);
  if (achado == lidos.constEnd()) achado = lidos.insert(texto, QString::fromUtf8(texto));
  return *achado;
}

}  // namespace

// Draws a table of cells shifted down by y0. Frames and captions go through the recordings, while
// the values are read and drawn anew on each call since they change with the document.
void DrawCells(TFormWriter &w, double y0, const TFormCell *celulas, size_t n, const TFormDados &dados) {
  for (size_t i = 0; i < n; ++i) {
    const TFormCell &c = celulas[i];
    const QRectF caixa(c.x, y0 + c.y, c.w, c.h);
    double topo = caixa.top() + 0.3;
    if (*c.legenda) topo += kAltoLegenda;
    // Known by what it draws (a form may build a table of its own for a document).
    const int moldura = c.estilo & fcSemMoldura;
    if (!w.Fixo(c.legenda, moldura, caixa)) {
      const size_t desde = w.Pagina().ops.size();
      if (!moldura) w.Caixa(caixa);
      if (*c.legenda)
        w.Texto(QRectF(caixa.left(), caixa.top() + 0.3, caixa.width(), kAltoLegenda), DaTabela(c.legenda), kLegenda, false,
                reportalign::Left);
      w.Grava(c.legenda, moldura, caixa, desde);
    }
    const auto [valor, numero, inteiro] = ValorDaTabela(dados, c.campo, c.formato);
    if (valor.isEmpty()) continue;
    const double pt = c.pt > 0 ? c.pt : 7;
    const bool negrito = c.estilo & fcNegrito;
    // An explicit side in the style wins; without one, numbers go right and other texts left.
    const int alinha = (c.estilo & fcCentro)     ? reportalign::Center
                       : (c.estilo & fcDireita)  ? reportalign::Right
                       : (c.estilo & fcEsquerda) ? reportalign::Left
                       : numero                  ? reportalign::Right
                                                 : reportalign::Left;
    // A captioned box of 7.5 mm loses 2.5 at the top and 0.2 at the bottom, leaving 4.8 for the
    // value.
    const QRectF area(caixa.left(), topo, caixa.width(), caixa.bottom() - topo - 0.2);
    // Wrapped texts start at the top of the area; a single line sits at the bottom, which aligns
    // the values along a row of boxes.
    if (c.estilo & fcQuebra)
      w.Quebrado(area, valor, pt, negrito, alinha);
    else
      w.Texto(QRectF(area.left(), area.bottom() - std::min(area.height(), AlturaLinha(pt, negrito)), area.width(),
                     std::min(area.height(), AlturaLinha(pt, negrito))),
              valor, pt, negrito, alinha, inteiro);
  }
}

void Emitente(TFormWriter &w, const QRectF &c, const TFormEntrada &e, const pugi::xml_node &emitente,
              const QString &enderecoTag, bool documento) {
  w.Caixa(c);
  QRectF area = c.adjusted(0.5, 0.8, -0.5, -0.5);
  if (!e.logo.isNull()) {
    // The logo takes at most 30% of the width: in a box of 80 by 32 mm it gets min(30, 24) = 24,
    // and the text starts 26 mm in.
    const double lado = std::min(c.height() - 2, c.width() * 0.3);
    w.Imagem(QRectF(c.left() + 1, c.top() + 1, lado, c.height() - 2), e.logo);
    area.setLeft(c.left() + lado + 2);
  }
  const pugi::xml_node end = emitente.child(enderecoTag.toUtf8().constData());
  const auto junta = [](const QStringList &partes, const QString &entre) {
    QStringList cheias;
    for (const QString &p : partes)
      if (!p.trimmed().isEmpty()) cheias << p.trimmed();
    return cheias.join(entre);
  };
  QStringList linhas{junta({Campo(end, "xLgr"), Campo(end, "nro")}, ", ") +
                         (Campo(end, "xCpl").isEmpty() ? QString() : " - " + Campo(end, "xCpl")),
                     junta({Campo(end, "xBairro"), Formata(Campo(end, "CEP"), "cep")}, " - CEP "),
                     junta({Campo(end, "xMun"), Campo(end, "UF")}, " - ")};
  if (!Campo(end, "fone").isEmpty()) linhas << "Fone: " + Formata(Campo(end, "fone"), "fone");
  // For forms without separate boxes for these numbers; the DANFE passes false because its header
  // already has them.
  if (documento) {
    linhas << junta({Campo(emitente, "CNPJ|CPF").size() == 11 ? "CPF: " + Formata(Campo(emitente, "CPF"), "doc")
                                                            : "CNPJ: " + Formata(Campo(emitente, "CNPJ"), "doc"),
                     Campo(emitente, "IE").isEmpty() ? QString() : "IE: " + Campo(emitente, "IE")},
                    "  ");
  }
  const double nome = AlturaLinha(8.5, true), linha = AlturaLinha(6.5);
  const QStringList nomes = w.Linhas(Campo(emitente, "xNome"), 8.5, true, area.width());
  // Room for one line is kept even without a name, and a name longer than two lines is cut by the
  // Quebrado below.
  const int linhasNome = std::min<int>(2, std::max<int>(1, int(nomes.size())));
  const int cabem = std::max(0, int((area.height() - linhasNome * nome - 1) / linha));
  // Centres the name and the lines that fit as one block; max() keeps the block from starting
  // above the area.
  double y = area.top() + std::max(0.0, (area.height() - linhasNome * nome - 1 - std::min<int>(cabem, linhas.size()) * linha) / 2);
  // The extra 0.01 mm keeps rounding from costing the last line of the name.
  w.Quebrado(QRectF(area.left(), y, area.width(), linhasNome * nome + 0.01), Campo(emitente, "xNome"), 8.5, true,
             reportalign::Center);
  y += linhasNome * nome + 1;
  for (int i = 0; i < linhas.size() && i < cabem; ++i, y += linha)
    w.Texto(QRectF(area.left(), y, area.width(), linha), linhas[i], 6.5, false, reportalign::Center);
}

// Returns the height used, with a gap of 0.8 mm below, or 0 without marks, so the caller can add
// it to y in either case.
double Marcas(TFormWriter &w, double x, double y, double largura, const TFormEntrada &e) {
  double h = 0;
  const double alto = AlturaLinha(8, true);
  for (const QString &marca : e.marcas)
    for (const QString &linha : w.Linhas(marca, 8, true, largura)) {
      w.Texto(QRectF(x, y + h, largura, alto), linha, 8, true, reportalign::Center, false, QColor(200, 0, 0));
      h += alto;
    }
  return h > 0 ? h + 0.8 : 0;
}

// A cancelled document gets a red mark and the others grey, both mostly transparent so that the
// data stays readable.
void TarjaDoDocumento(TFormWriter &w, const QRectF &r, const TFormEntrada &e) {
  if (!e.tarja.isEmpty())
    w.Tarja(r, e.tarja, e.situacao == dsCancelado ? QColor(200, 0, 0, 70) : QColor(120, 120, 120, 60));
}

// Runs after the last sheet exists, when the total is known: with three sheets the second reads
// "2/3" in place of "%1/%2". The text is replaced without being measured again, so the area given
// to the placeholder must be wide enough for it.
void NumeraFolhas(TFormWriter &w, const std::vector<std::pair<int, int>> &folhas, const QString &formato) {
  for (size_t i = 0; i < folhas.size(); ++i)
    w.Op(folhas[i].first, folhas[i].second).text = formato.arg(i + 1).arg(folhas.size());
}

}  // namespace docform
