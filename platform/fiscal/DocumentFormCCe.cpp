// The correction letter of an NF-e, A4 portrait: the note, the event, the correction and
// the conditions of its use, each text in full.
#include "DocumentFormKit.h"

#include <QDateTime>

namespace docform {

namespace {

// The A4 sheet less a 5 mm margin on each side: 210 - 10 = 200 wide, 297 - 10 = 287 high.
// Positions count from inside the margin, so kBase is the lowest usable y.
constexpr double kFolha = 5, kLargura = 200, kBase = 287;

const TFormCell nota[] = {
    {0, 10, 130, 17, "CHAVE DE ACESSO DA NF-e", "", "", 0, 0},
    {0, 23, 130, 3.6, "", "$chave", "chave", 7.5, fcNegrito | fcCentro | fcSemMoldura},
    {130, 10, 35, 8.5, "NÚMERO", "@ide/nNF", "nro", 8, fcCentro},
    {165, 10, 35, 8.5, "SÉRIE", "@ide/serie", "serie", 8, fcCentro},
    {130, 18.5, 70, 8.5, "DATA DE EMISSÃO", "@ide/dhEmi", "dh", 8, fcCentro},
};

// Each party's row lies 3.4 mm under its title: the issuer's title is at 0, the recipient's at
// 10.9, hence 14.3 here. Moving a title means moving its row.
const TFormCell partes[] = {
    {0, 3.4, 110, 7.5, "NOME / RAZÃO SOCIAL", "@emit/xNome", "", 7, 0},
    {110, 3.4, 50, 7.5, "CNPJ / CPF", "@emit/CNPJ|emit/CPF", "doc", 7, 0},
    {160, 3.4, 40, 7.5, "INSCRIÇÃO ESTADUAL", "@emit/IE", "", 7, 0},
    {0, 14.3, 110, 7.5, "NOME / RAZÃO SOCIAL", "@dest/xNome", "", 7, 0},
    {110, 14.3, 50, 7.5, "CNPJ / CPF", "@dest/CNPJ|dest/CPF|dest/idEstrangeiro", "doc", 7, 0},
    {160, 14.3, 40, 7.5, "INSCRIÇÃO ESTADUAL", "@dest/IE", "", 7, 0},
};

const TFormCell evento[] = {
    {0, 3.4, 36, 7.5, "SEQUÊNCIA DO EVENTO", "$sequencia", "", 8, fcCentro},
    {36, 3.4, 52, 7.5, "DATA E HORA DO EVENTO", "$dhEvento", "dh", 8, fcCentro},
    {88, 3.4, 56, 7.5, "PROTOCOLO DO EVENTO", "$protocolo", "*", 8, fcCentro},
    {144, 3.4, 56, 7.5, "DATA E HORA DO REGISTRO", "$dhRegistro", "dh", 8, fcCentro},
};

// A title and a box around the whole text, on as many sheets as it takes.
double Bloco(TFormWriter &w, const TFormEntrada &e, double y, const QString &titulo, QString texto,
             double (*novaFolha)(TFormWriter &, const TFormEntrada &)) {
  const double linha = AlturaLinha(7.5);
  // Each pass draws the title and as much text as fits, then keeps the remainder for the next
  // sheet, where the title is repeated. The loop ends when nothing remains.
  while (true) {
    Titulo(w, 0, y, kLargura, titulo);
    y += 3.4;
    const int linhas = int(w.Linhas(texto, 7.5, false, kLargura).size());
    // The box grows with the text, is at least 10 mm high and stops at the sheet's foot. Lines
    // totalling 30 mm ask for 31.2; the text area is then 30.4, enough for them all.
    const double alto = std::min(kBase - y, std::max(10.0, linhas * linha + 1.2));
    w.Caixa(QRectF(0, y, kLargura, alto));
    texto = w.Quebrado(QRectF(0, y + 0.6, kLargura, alto - 0.8), texto, 7.5, false, reportalign::Left);
    y += alto + 1;
    if (texto.isEmpty()) return y;
    y = novaFolha(w, e);
  }
}

// The authority registers in its own zone; the letter shows it in the zone the event was sent
// in, the issuer's state's, so both times read on one clock.
QString NoFusoDoEvento(const QString &registro, const QString &evento) {
  const QDateTime r = QDateTime::fromString(registro.trimmed(), Qt::ISODate),
                  e = QDateTime::fromString(evento.trimmed(), Qt::ISODate);
  // Without an offset in both texts there is nothing to convert between, so the time is shown as
  // received. Otherwise 10:00:00-03:00 beside an event sent at -04:00 becomes 09:00:00-04:00.
  if (!r.isValid() || !e.isValid() || r.timeSpec() == Qt::LocalTime || e.timeSpec() == Qt::LocalTime) return registro;
  return r.toOffsetFromUtc(e.offsetFromUtc()).toString(Qt::ISODate);
}

// Starts a sheet and returns the y below its heading. Bloco calls it again through its pointer for
// continuation sheets, so the signature must match that parameter.
double Folha(TFormWriter &w, const TFormEntrada &e) {
  w.NovaFolha();
  w.SetFrame({QPointF(kFolha, kFolha), 1});
  TarjaDoDocumento(w, QRectF(0, 30, kLargura, kBase - 30), e);
  w.Texto(QRectF(0, 0, kLargura, 7), "CARTA DE CORREÇÃO ELETRÔNICA", 13, true, reportalign::Center);
  return 8 + Marcas(w, 0, 8, kLargura, e);
}

}  // namespace

void DesenhaCCe(TFormWriter &w, const TFormEntrada &e) {
  TFormDados dados{e.inf, {}};
  const pugi::xml_node inf = e.evento.child("evento").child("infEvento");
  const pugi::xml_node registro = e.evento.child("retEvento").child("infEvento");
  // The names set here are those the cells ask for with "$"; a new "$" cell needs its entry before
  // DrawCells runs.
  dados.calculados["chave"] = e.chave;
  dados.calculados["sequencia"] = Campo(inf, "nSeqEvento");
  dados.calculados["dhEvento"] = Campo(inf, "dhEvento");
  dados.calculados["protocolo"] = Campo(registro, "nProt");
  dados.calculados["dhRegistro"] = NoFusoDoEvento(Campo(registro, "dhRegEvento"), Campo(inf, "dhEvento"));
  // The cells of the first table already allow for the 8 mm heading, so it is taken off again and
  // y keeps just what Marcas added.
  double y = Folha(w, e) - 8;
  DrawCells(w, y, nota, dados);
  // Lies between the caption and the digits: 12.6 to 22.6, with the digits from 23.
  w.Codigo(QRectF(1, y + 12.6, 128, 10), bcCode128, e.chave, 0.3);
  y += 28;
  Titulo(w, 0, y, kLargura, "EMITENTE");
  Titulo(w, 0, y + 10.9, kLargura, "DESTINATÁRIO / REMETENTE");
  DrawCells(w, y, partes, dados);
  y += 22.4;
  Titulo(w, 0, y, kLargura, "EVENTO");
  DrawCells(w, y, evento, dados);
  y += 11.5;
  // The second block goes on where the first ended, perhaps on a later sheet.
  y = Bloco(w, e, y, "CORREÇÃO", Campo(inf, "detEvento/xCorrecao"), Folha);
  Bloco(w, e, y, "CONDIÇÕES DE USO", Campo(inf, "detEvento/xCondUso"), Folha);
}

}  // namespace docform
