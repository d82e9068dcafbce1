// The DANFE NFC-e: its divisions one below the other on a receipt as long as it needs, or
// in a column of A4 sheets.
#include "DocumentFormKit.h"

#include <QMap>

namespace docform {

namespace {

// Prints an NFC-e as a single column, from the issuer at the top to the taxpayer's message at the
// bottom. The constructor of TDanfce chooses margin, width and type size for the paper, and
// Desenha works through the divisions while the helpers share and advance the position y. Each
// helper asks Precisa for room before it draws, which matters on A4 alone, because receipts have
// no lower limit. Payment codes are turned into names through a static table, so the reference
// returned here stays valid. The result of Desenha is the height used, margins included.
const QMap<QString, QString> &FormasPagamento() {
  static const QMap<QString, QString> m{
      {"01", "Dinheiro"},          {"02", "Cheque"},           {"03", "Cartão de Crédito"},
      {"04", "Cartão de Débito"},  {"05", "Crédito Loja"},     {"10", "Vale Alimentação"},
      {"11", "Vale Refeição"},     {"12", "Vale Presente"},    {"13", "Vale Combustível"},
      {"15", "Boleto Bancário"},   {"16", "Depósito Bancário"}, {"17", "PIX"},
      {"18", "Transferência bancária, Carteira Digital"},      {"19", "Programa de fidelidade"},
      {"90", "Sem pagamento"},     {"99", "Outros"}};
  return m;
}

class TDanfce {
public:
  TDanfce(TFormWriter &w, const TFormEntrada &e) : w(w), e(e) {
    // Width and margins add up to the paper: 54 + 2 * 2 = 58, 74 + 2 * 3 = 80 and 120 + 2 * 45 =
    // 210. limite is set for A4 alone and stays 0, meaning endless, on a receipt. The line height
    // is computed afterwards because it needs pt.
    switch (e.opcoes->Modelo) {
      case fmBobina58: margem = 2, largura = 54, pt = 6; break;
      case fmA4: margem = 45, largura = 120, pt = 8, limite = 287; break;
      default: margem = 3, largura = 74, pt = 7; break;
    }
    linha = AlturaLinha(pt);
  }
  double Desenha();

private:
  // Room for h mm more: an A4 sheet that is full starts the next one.
  void Precisa(double h) {
    // Call this before using y to place anything, since it may set y back to 0 on a new sheet. A
    // block that must stay together has to ask for its full height in one call.
    if (limite > 0 && y + h > limite) {
      w.NovaFolha();
      y = 0;
    }
  }
  void Linha(const QString &texto, bool negrito = false, int alinha = reportalign::Center, double tamanho = 0,
             const QColor &cor = QColor(0, 0, 0)) {
    // A tamanho of 0 stands for the normal size. The text is wrapped at that size, and room is
    // requested line by line, so a long text may pass from one sheet to the next.
    const double t = tamanho > 0 ? tamanho : pt;
    for (const QString &l : w.Linhas(texto, t, negrito, largura)) {
      Precisa(AlturaLinha(t, negrito));
      w.Texto(QRectF(0, y, largura, AlturaLinha(t, negrito)), l, t, negrito, alinha, false, cor);
      y += AlturaLinha(t, negrito);
    }
  }
  // A caption on the left and a value on the right, on one line.
  void Par(const QString &rotulo, const QString &valor, bool negrito = false) {
    Precisa(linha);
    // The caption gets its measured width plus 1.5 mm, but at most 65 % of the line. On the 54 mm
    // column that is 35.1, which leaves at least 18.9 for the value.
    const double rotuloLargura = std::min(largura * 0.65, TextWidthMm(rotulo, Fonte(pt, negrito)) + 1.5);
    w.Texto(QRectF(0, y, rotuloLargura, linha), rotulo, pt, negrito, reportalign::Left);
    w.Texto(QRectF(rotuloLargura, y, largura - rotuloLargura, linha), valor, pt, negrito, reportalign::Right, true);
    y += linha;
  }
  void Divisao() {
    Precisa(1.6);
    w.Tracejado(QPointF(0, y + 0.8), QPointF(largura, y + 0.8));
    y += 1.6;
  }
  void Itens();

  TFormWriter &w;
  const TFormEntrada &e;
  double margem, largura, pt, linha, limite = 0, y = 0;
};

void TDanfce::Itens() {
  const bool larga = largura >= 100;
  const double menor = pt - 0.5, alto = AlturaLinha(menor);
  // Columns of one line (A4), or of the second line under code and description.
  struct Coluna {
    const char *legenda;
    double parte;
    const char *campo, *formato;
  };
  static const Coluna uma[] = {{"Código", 0.12, "prod/cProd", ""},   {"Descrição", 0.38, "prod/xProd", ""},
                               {"Qtde", 0.12, "prod/qCom", "q"},     {"UN", 0.08, "prod/uCom", ""},
                               {"Vl Unit", 0.15, "prod/vUnCom", "u"}, {"Vl Total", 0.15, "prod/vProd", "v"}};
  static const Coluna segunda[] = {{"Qtde", 0.25, "prod/qCom", "q"},
                                   {"UN", 0.12, "prod/uCom", ""},
                                   {"Vl Unit", 0.3, "prod/vUnCom", "u"},
                                   {"Vl Total", 0.33, "prod/vProd", "v"}};
  // Draws one row at yl, either captions or the values of det, and leaves y to the caller. The
  // format decides the alignment in both cases, so captions stand over their figures. For captions
  // det is not read and may be empty.
  const auto colunas = [&](const Coluna *c, size_t n, double yl, bool legendas, const pugi::xml_node &det) {
    double x = 0;
    for (size_t i = 0; i < n; ++i) {
      const QString formato = QString::fromUtf8(c[i].formato);
      const bool numero = FormatoNumerico(formato);
      const QRectF r(x, yl, largura * c[i].parte, alto);
      if (legendas)
        w.Texto(r, QString::fromUtf8(c[i].legenda), menor, true, numero ? reportalign::Right : reportalign::Left);
      else
        w.Texto(r, Formata(Campo(det, QString::fromUtf8(c[i].campo)), formato), menor, false,
                numero ? reportalign::Right : reportalign::Left, numero);
      x += r.width();
    }
  };
  Precisa(2 * alto);
  if (larga) {
    colunas(uma, std::size(uma), y, true, {});
    y += alto;
  } else {
    w.Texto(QRectF(0, y, largura * 0.3, alto), "Código", menor, true, reportalign::Left);
    w.Texto(QRectF(largura * 0.3, y, largura * 0.7, alto), "Descrição", menor, true, reportalign::Left);
    colunas(segunda, std::size(segunda), y + alto, true, {});
    y += 2 * alto;
  }
  for (pugi::xml_node det = e.inf.child("det"); det; det = det.next_sibling("det")) {
    if (larga) {
      // The wrapping width must equal the description's share in uma, 0.38, and the further lines
      // start at 0.12, the share of the code before it. The item asks for its whole height at
      // once, so it is not split between sheets.
      const QStringList descricao = w.Linhas(Campo(det, "prod/xProd"), menor, false, largura * 0.38);
      Precisa(descricao.size() * alto);
      colunas(uma, std::size(uma), y, false, det);
      // The description's further lines below its first.
      for (int i = 1; i < descricao.size(); ++i)
        w.Texto(QRectF(largura * 0.12, y + i * alto, largura * 0.38, alto), descricao[i], menor, false, 0);
      // An item without a description still takes one line, or the next would be printed over its
      // figures.
      y += std::max<qsizetype>(1, descricao.size()) * alto;
    } else {
      const QStringList descricao =
          w.Linhas(Campo(det, "prod/cProd") + " " + Campo(det, "prod/xProd"), menor, false, largura);
      // The extra line is for quantity and prices, which thus stay with their description.
      Precisa((descricao.size() + 1) * alto);
      for (const QString &l : descricao) {
        w.Texto(QRectF(0, y, largura, alto), l, menor, false, reportalign::Left);
        y += alto;
      }
      colunas(segunda, std::size(segunda), y, false, det);
      y += alto;
    }
  }
}

double TDanfce::Desenha() {
  w.NovaFolha();
  // The frame starts at the paper's margin, except that A4 uses 5 mm at the top instead of its
  // side margin of 45.
  w.SetFrame({QPointF(margem, limite > 0 ? 5 : margem), 1});
  const pugi::xml_node inf = e.inf, emitente = inf.child("emit"), end = emitente.child("enderEmit");
  // I: the issuer.
  if (!e.logo.isNull()) {
    w.Imagem(QRectF(0, y, largura, 14), e.logo);
    y += 15;
  }
  Linha(Campo(emitente, "xNome"), true);
  Linha("CNPJ: " + Formata(Campo(emitente, "CNPJ|CPF"), "doc") +
        (Campo(emitente, "IE").isEmpty() ? QString() : "  IE: " + Campo(emitente, "IE")));
  QStringList endereco;
  for (const char *tag : {"xLgr", "nro", "xCpl", "xBairro", "xMun", "UF"})
    if (!Campo(end, tag).isEmpty()) endereco << Campo(end, tag);
  Linha(endereco.join(", "));
  Divisao();
  // II: the title.
  Linha("DANFE NFC-e", true);
  Linha("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", true);
  Divisao();
  // III: the items.
  Itens();
  Divisao();
  // IV: totals and payments.
  int quantidade = 0;
  // Counts the item entries and not the units sold: one entry with a quantity of 3 adds 1.
  for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) ++quantidade;
  const pugi::xml_node tot = inf.child("total").child("ICMSTot");
  Par("Qtde. total de itens", QString::number(quantidade));
  Par("Valor total R$", Formata(Campo(tot, "vProd|=0"), "v"));
  const double desconto = Campo(tot, "vDesc").toDouble();
  const double acrescimos = Campo(tot, "vOutro").toDouble() + Campo(tot, "vFrete").toDouble() + Campo(tot, "vSeg").toDouble();
  if (desconto > 0) Par("Desconto R$", Formata(Campo(tot, "vDesc"), "v"));
  if (acrescimos > 0) Par("Acréscimos R$", Formata(QString::number(acrescimos, 'f', 2), "v"));
  Par("Valor a Pagar R$", Formata(Campo(tot, "vNF|=0"), "v"), true);
  Par("FORMA DE PAGAMENTO", "VALOR PAGO R$", true);
  for (pugi::xml_node p = inf.child("pag").child("detPag"); p; p = p.next_sibling("detPag")) {
    const QString tPag = Campo(p, "tPag");
    // Code 99 prints its own description if there is one. Any other code is looked up, and an
    // unlisted one prints as it is.
    Par(tPag == "99" && !Campo(p, "xPag").isEmpty() ? Campo(p, "xPag") : FormasPagamento().value(tPag, tPag),
        Formata(Campo(p, "vPag"), "v"));
  }
  Par("Troco R$", Formata(Campo(inf, "pag/vTroco|=0"), "v"));
  Divisao();
  // V: the taxes.
  Linha("Informação dos Tributos Totais Incidentes (Lei Federal 12.741/2012)", false, reportalign::Left);
  Par("", "R$ " + Formata(Campo(tot, "vTotTrib|=0"), "v"));
  Divisao();
  // VI: the key.
  Linha("Consulte pela Chave de Acesso em", true);
  Linha(Campo(e.doc, "infNFeSupl/urlChave"));
  Precisa(linha);
  // The key is drawn directly on a single line, whereas Linha would wrap it.
  w.Texto(QRectF(0, y, largura, linha), Formata(e.chave, "chave"), pt - 0.5, true, reportalign::Center, true);
  y += linha;
  Divisao();
  // VII: the consumer.
  const pugi::xml_node dest = inf.child("dest");
  // The first identification found wins, in the order CPF, CNPJ, foreign id. A name without any of
  // them is not printed, and the consumer counts as unidentified.
  if (!Campo(dest, "CPF").isEmpty())
    Linha("CONSUMIDOR - CPF " + Formata(Campo(dest, "CPF"), "doc") +
          (Campo(dest, "xNome").isEmpty() ? QString() : " - " + Campo(dest, "xNome")), true);
  else if (!Campo(dest, "CNPJ").isEmpty())
    Linha("CONSUMIDOR - CNPJ " + Formata(Campo(dest, "CNPJ"), "doc") +
          (Campo(dest, "xNome").isEmpty() ? QString() : " - " + Campo(dest, "xNome")), true);
  else if (!Campo(dest, "idEstrangeiro").isEmpty())
    Linha("CONSUMIDOR - Id. Estrangeiro " + Campo(dest, "idEstrangeiro") +
          (Campo(dest, "xNome").isEmpty() ? QString() : " - " + Campo(dest, "xNome")), true);
  else
    Linha("CONSUMIDOR NÃO IDENTIFICADO", true);
  QStringList destino;
  for (const char *tag : {"xLgr", "nro", "xBairro", "xMun", "UF"})
    if (!Campo(dest.child("enderDest"), tag).isEmpty()) destino << Campo(dest.child("enderDest"), tag);
  if (!destino.isEmpty()) Linha(destino.join(", "));
  Divisao();
  // VIII: number, protocol, and what the receipt is worth.
  Linha("NFC-e nº " + Formata(Campo(inf, "ide/nNF"), "nro") + " Série " + Formata(Campo(inf, "ide/serie"), "serie") +
            " " + Formata(Campo(inf, "ide/dhEmi"), "dh"),
        true);
  if (e.prot) {
    Linha("Protocolo de autorização: " + Campo(e.prot, "nProt"));
    Linha("Data de autorização: " + Formata(Campo(e.prot, "dhRecbto"), "dh"));
  }
  const QColor vermelho(200, 0, 0);
  if (e.situacao == dsContingencia) {
    Linha("EMITIDA EM CONTINGÊNCIA", true, reportalign::Center, pt + 1, vermelho);
    Linha("Pendente de autorização", false, reportalign::Center, 0, vermelho);
  }
  if (Campo(inf, "ide/tpAmb") == "2")
    Linha("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", true, reportalign::Center, 0, vermelho);
  for (const QString &marca : e.marcas) Linha(marca, true, reportalign::Center, pt + 1, vermelho);
  Divisao();
  // IX: the QR code.
  const double lado = e.opcoes->Modelo == fmBobina58 ? 30 : 35;
  // Room for the whole code is requested first, so it moves to a new sheet in one piece. It is
  // centred: on the 58 mm paper it starts at (54 - 30) / 2 = 12.
  Precisa(lado + 1);
  w.Codigo(QRectF((largura - lado) / 2, y + 0.5, lado, lado), bcQRCode, Campo(e.doc, "infNFeSupl/qrCode"), 0);
  y += lado + 1;
  // X: the taxpayer's message.
  if (!Campo(inf, "infAdic/infCpl").isEmpty()) {
    // The rule belongs to the message, so a receipt without one does not end in a stray line.
    Divisao();
    Linha(Campo(inf, "infAdic/infCpl"), false, reportalign::Left, pt - 0.5);
  }
  // Adds the top and bottom margins to y, 4 mm on the narrow receipt. On A4 the figure covers just
  // the last sheet, as y restarts on each.
  return y + 2 * (limite > 0 ? 5 : margem);
}

}  // namespace

double DesenhaDanfce(TFormWriter &w, const TFormEntrada &e) { return TDanfce(w, e).Desenha(); }

}  // namespace docform
