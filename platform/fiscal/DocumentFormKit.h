#pragma once
// What the printed forms of the fiscal documents share (DocumentForm.h is their public
// face): the one formatting routine of their values, the reading of the document's
// elements, and a writer that places framed boxes, captions, texts, bar codes and
// images on the sheets of a report in millimetres, so that nothing is drawn outside its
// box or over its neighbour. Each form is a table of boxes (TFormCell) laid out by
// DrawCells, with code only where the document has logic (its lists and sheets).
#include "DocumentForm.h"
#include "Report.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <pugixml.hpp>
#include <vector>

namespace docform {

// A value as the XML writes it, shown the Brazilian way:
//   ""       the text as it stands
//   "*"      the text as it stands, kept whole (a protocol, a number with its caption)
//   "v"      money, 2 decimals: "1780.00" -> "1.780,00"
//   "q"      a quantity with the XML's decimals (at most 4): "49.6000" -> "49,6000"
//   "u"      a unit value with the XML's decimals less the trailing zeros, 2 at least
//   "p"      a weight, 3 decimals
//   "%"      a rate, 2 decimals
//   "i"      a whole number, grouped: "1000" -> "1.000"
//   "d"      the date of a date or a date-time: dd/mm/yyyy (as the document wrote it, in
//            its own time zone)
//   "h"      the time of a date-time: hh:mm:ss
//   "dh"     date and time: dd/mm/yyyy hh:mm:ss
//   "doc"    a CNPJ (99.999.999/9999-99) or a CPF (999.999.999-99), by its digits
//   "cep"    99999-999
//   "fone"   (99) 9999-9999 or (99) 99999-9999
//   "chave"  a 44-digit key (or any digits) in groups of four
//   "nro"    a document number in groups of three, 9 digits: "24002" -> "000.024.002"
//   "serie"  a series in 3 digits: "1" -> "001"
// An empty value stays empty; a value the format cannot read (letters in a number)
// stays as it stands.
QString Formata(const QString &valor, const QString &formato);
// Numbers align to the right; every formatted value (numbers, dates, keys, CNPJ) is
// never cut: its font gets smaller until it fits.
bool FormatoNumerico(const QString &formato);
bool FormatoInteiro(const QString &formato);

// The text of the element at the path below the node: steps split by '/', "*" any
// child, "@name" an attribute at the end; "a|b" the first path that has a text, "=text"
// among them a text of its own ("vII|=0").
QString Campo(const pugi::xml_node &no, const QString &caminho);
// The same for a path the code writes as a literal: read once, known by its address.
QString CampoDoCodigo(const pugi::xml_node &no, const char *caminho);
template <size_t N>
QString Campo(const pugi::xml_node &no, const char (&caminho)[N]) {
  return CampoDoCodigo(no, caminho);
}

// Where a box's value comes from: "@path" an element below the document's node,
// "$name" a value the form computed, "=text" the text itself.
struct TFormDados {
  pugi::xml_node no;
  QHash<QString, QString> calculados;
  QString Valor(const QString &campo) const;
};

// A table's value (TFormCell, TFormColumn: static texts, each read once for the life of
// the thread by its address) from the data, formatted; whether its format is a number
// (aligned right) and whether it is kept whole.
struct TFormValue {
  QString texto;
  bool numero, inteiro;
};
TFormValue ValorDaTabela(const TFormDados &dados, const char *campo, const char *formato);

enum : int {
  fcNegrito = 1,
  fcCentro = 2,
  fcDireita = 4,
  fcQuebra = 8,      // the value wraps over the box's lines
  fcSemMoldura = 16, // no frame around the box
  fcEsquerda = 32,   // a number aligned to the left
};

// One box of a form: position and size in mm from its block's top left, the caption
// printed small at its top left, the value with its format, font size (pt; 0: 7) and
// style. A box without a caption uses its whole height for the value.
struct TFormCell {
  double x, y, w, h;
  const char *legenda;
  const char *campo;
  const char *formato;
  double pt;
  int estilo;
};

// The sheets of a form as the report's prepared pages. Coordinates are millimetres in
// the current frame: an origin on the sheet and a horizontal scale (a portrait table
// drawn wider), or a quarter turn to the left (the frame's x runs up the sheet from the
// origin, its y to the right), for a stub along the sheet's left edge.
class TFormWriter {
public:
  explicit TFormWriter(std::vector<TReportPage> &paginas) : paginas(paginas) {}
  // The last sheet gets its fixed parts (Fixo).
  ~TFormWriter() { FechaFolha(); }
  TFormWriter(const TFormWriter &) = delete;
  TFormWriter &operator=(const TFormWriter &) = delete;
  struct Frame {
    QPointF origem;
    double escala = 1;
    bool girado = false;
  };
  // A sheet with room for as many operations as the one before (the sheets of a lot are alike).
  void NovaFolha() {
    FechaFolha();
    const size_t antes = paginas.empty() ? 0 : paginas.back().ops.size();
    paginas.emplace_back();
    paginas.back().ops.reserve(std::max<size_t>(16, antes));
  }
  int Folha() const { return int(paginas.size()) - 1; }
  TReportPage &Pagina() { return paginas.back(); }
  TReportDrawOp &Op(int folha, int indice) { return paginas.at(size_t(folha)).ops.at(size_t(indice)); }
  void SetFrame(const Frame &f) { frame = f; }
  const Frame &CurrentFrame() const { return frame; }
  QRectF NaFolha(const QRectF &r) const;  // the rectangle on the sheet
  // The fixed parts of a form (frames, captions) are the same on every sheet and every
  // document of a run: drawn once at a place, and kept. Fixo adds to the sheet what was
  // recorded under the key (the address of a static table or text, and a variant: together
  // with the place, all that the drawing depends on) at this frame and place, and returns
  // true; or returns false, and Grava then records what the sheet received since the index
  // the caller noted (it leaves the sheet's list of operations; nothing recorded may be
  // referred to by its index). A sheet's fixed parts together become one group drawn after
  // its other operations, the same group for every sheet that has the same parts, so that
  // a PDF holds a run's frame once.
  bool Fixo(const void *chave, int variante, const QRectF &lugar);
  void Grava(const void *chave, int variante, const QRectF &lugar, size_t desde);
  // The lines a text takes in a box of that width (frame mm), as Texto and Quebrado cut them.
  QStringList Linhas(const QString &texto, double pt, bool negrito, double largura) const;

  void Caixa(const QRectF &r, double pena = 0.2);
  void Linha(QPointF a, QPointF b, double pena = 0.2);
  void Tracejado(QPointF a, QPointF b);
  // One line of text in the rectangle, vertically at its top: cut at the last word that
  // fits (a single word too long is cut where it stops fitting). A number (inteiro) keeps
  // its digits: its font gets smaller until it fits, down to 3.5 pt. Returns the op's
  // index on the sheet.
  int Texto(const QRectF &r, const QString &texto, double pt, bool negrito, int alinhamento, bool inteiro = false,
            const QColor &cor = QColor(0, 0, 0));
  // The text over as many lines as the rectangle's height holds, each cut at a word;
  // returns what did not fit (empty when all did).
  QString Quebrado(const QRectF &r, const QString &texto, double pt, bool negrito, int alinhamento,
                   const QColor &cor = QColor(0, 0, 0));
  void Codigo(const QRectF &r, TBarCodeType tipo, const QString &valor, double modulo);
  void Imagem(const QRectF &r, const QImage &imagem);
  // A large mark across the rectangle, diagonal and faint, drawn as an image so that it
  // stays out of the sheet's text.
  void Tarja(const QRectF &r, const QString &texto, const QColor &cor);

private:
  QPointF Mapeia(QPointF p) const;
  void FechaFolha();
  std::vector<TReportPage> &paginas;
  Frame frame;
  std::vector<std::shared_ptr<const std::vector<TReportDrawOp>>> fixosDaFolha;
};

TReportFont Fonte(double pt, bool negrito);
double AlturaLinha(double pt, bool negrito = false);
// The lines of a text wrapped to the width, each cut at a word; paragraphs stay apart.
QStringList Linhas(const QString &texto, double pt, bool negrito, double largura);

// The boxes of a table at the origin of the current frame. A caption takes 5 pt at the
// box's top; the value follows it in the rest of the box, one line (cut at a word, or
// a number that shrinks) or, with fcQuebra, as many lines as fit.
void DrawCells(TFormWriter &w, double y0, const TFormCell *celulas, size_t n, const TFormDados &dados);
template <size_t N>
void DrawCells(TFormWriter &w, double y0, const TFormCell (&celulas)[N], const TFormDados &dados) {
  DrawCells(w, y0, celulas, N, dados);
}
// A title above a block, bold and small; a title of the form's own (a literal) is laid
// out once per place.
void Titulo(TFormWriter &w, double x, double y, double largura, const QString &texto);
void Titulo(TFormWriter &w, double x, double y, double largura, const char *texto);

// A column of a list (the items of a DANFE, the documents of a DACTE): caption, width,
// the value below the row's node and its format.
struct TFormColumn {
  const char *legenda;
  double w;
  const char *campo;
  const char *formato;
};

// A list of rows two to a line (the documents of a DACTE or a DAMDFE): the title, a frame
// from y down to fundo split in halves, each half with the columns' captions (width in mm;
// inteiro: the column's texts are kept whole), then the rows from proxima on while they
// fit; proxima ends at the first row left for another sheet. Returns the y below the frame.
struct TFormListColumn {
  const char *legenda;
  double w;
  bool inteiro;
};
double ListaEmDuasColunas(TFormWriter &w, double y, double fundo, double largura, const QString &titulo,
                          const std::vector<TFormListColumn> &colunas, const std::vector<QStringList> &linhas,
                          size_t &proxima);

// One document as its form draws it.
struct TFormEntrada {
  pugi::xml_node doc;     // NFe, CTe, MDFe
  pugi::xml_node inf;     // its signed group
  pugi::xml_node prot;    // the infProt of its protocol; empty without one
  pugi::xml_node evento;  // the letter's procEventoNFe (dfCCe)
  QString chave;
  TDocumentStanding situacao = dsSemAutorizacao;
  QStringList marcas;     // printed in red below the header: homologation, contingency, cancellation
  QString tarja;          // the large mark across the sheets; empty: none
  const TDocumentFormOptions *opcoes = nullptr;
  QImage logo;
};

// Each form appends the sheets of one document; the receipt returns its length (mm).
void DesenhaDanfe(TFormWriter &w, const TFormEntrada &e);
double DesenhaDanfce(TFormWriter &w, const TFormEntrada &e);
void DesenhaDacte(TFormWriter &w, const TFormEntrada &e);
void DesenhaDamdfe(TFormWriter &w, const TFormEntrada &e);
void DesenhaCCe(TFormWriter &w, const TFormEntrada &e);

// The issuer's box of the A4 forms: logo (when any), name, address and phone; with
// documento set, also its CNPJ/CPF and IE.
void Emitente(TFormWriter &w, const QRectF &caixa, const TFormEntrada &e, const pugi::xml_node &emitente,
              const QString &enderecoTag, bool documento);
// The marks of a document below its header, one line each; returns the height taken.
double Marcas(TFormWriter &w, double x, double y, double largura, const TFormEntrada &e);
// The document's large mark across the rectangle (red for a cancellation), when it has one.
void TarjaDoDocumento(TFormWriter &w, const QRectF &r, const TFormEntrada &e);
// Once a document's sheets are known: each sheet's number text (the op recorded for it)
// becomes the format with the sheet and the count ("FOLHA %1/%2").
void NumeraFolhas(TFormWriter &w, const std::vector<std::pair<int, int>> &folhas, const QString &formato);

}  // namespace docform
