// The slip form's standard trade-bill report ("PADRAO"): an A4 page per bill of the
// notes of key list 8, the bill twice ("1ª Via", "2ª Via").
#include <ReportComponents.h>

#include <memory>
#include <tuple>
#include <vector>

#include "U_EdocImpressaoBoleto.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_Relatorio_Default.h"

namespace {

// Each row is one bill, a pair of title and note. The first half of the UNION takes the titles
// linked to the notes of key list 8. The second takes titles reached through the note's order that
// have no link to any note, so no title comes from both halves. Those carry SO_PEDIDO = 1 and
// print the note's total, in figures and in words, in place of the title's own value. DESCONTO
// turns a percentage into money: 2.5 on a title of 1000.00 prints 25.00. The column aliases are
// the field names the report binds to, so renaming one means changing its campo call too.
const char *const SqlDuplicata =
    "SELECT E.RAZAO_SOCIAL NOME_EMPRESA, E.ENDERECO || ', ' || E.NUMERO ENDERECO_EMPRESA, E.BAIRRO BAIRRO_EMPRESA,\n"
    "       E.CIDADE || ' - ' || E.UF || '   Fone ' || NVL(E.FONE, E.TELEFONE) CIDADE_EMPRESA,\n"
    "       'Insc. CNPJ: ' || E.CGC || '   Insc. Est.: ' || E.INSCRICAO_ESTADUAL INSCRICOES_EMPRESA, E.LOGOTIPO,\n"
    "       NS.NOTA_SAIDA NUMERO_FATURA, NS.VALOR_TOTAL VALOR_FATURA, T.NUMERO_TITULO NUMERO_DUPLICATA,\n"
    "       CASE WHEN D.SO_PEDIDO = 1 THEN NS.VALOR_TOTAL ELSE T.VALOR END VALOR_DUPLICATA,\n"
    "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, ROUND(T.VALOR * NVL(T.DESCONTO, 0) / 100, 2) DESCONTO, T.DATA_DESCONTO,\n"
    "       C.RAZAO_SOCIAL NOME_SACADO, NVL(C.ENDERECO_COBRANCA, C.ENDERECO || ', ' || C.NUMERO) ENDERECO_SACADO,\n"
    "       NVL(C.CIDADE_COBRANCA, C.CIDADE) CIDADE_SACADO, NVL(C.UF_COBRANCA, C.UF) UF_SACADO,\n"
    "       NVL(C.CEP_COBRANCA, C.CEP) CEP_SACADO, KOVRA.FORMATA_CNPJ(C.CGC) CNPJ_SACADO, C.INSCRICAO_ESTADUAL IE_SACADO,\n"
    "       '**' || KOVRA.EXTENSO(CASE WHEN D.SO_PEDIDO = 1 THEN NS.VALOR_TOTAL ELSE T.VALOR END) || '**' EXTENSO,\n"
    "       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ' ||\n"
    "       E.RAZAO_SOCIAL || '., ou à sua ordem na praça e vencimento acima indicados.' ACEITE,\n"
    "       NS.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER\n"
    "  FROM (SELECT R.SEQUENCIAL_TITULO_RECEBER, R.SEQUENCIAL_NOTA_SAIDA, 0 SO_PEDIDO\n"
    "          FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "         WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 8)\n"
    "        UNION\n"
    "        SELECT TP.SEQUENCIAL_TITULO_RECEBER, N.SEQUENCIAL_NOTA_SAIDA, 1\n"
    "          FROM KOVRA_MAT.NOTA_SAIDA N JOIN KOVRA_FIN.TITULO_RECEBER TP ON TP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "         WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 8)\n"
    "           AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R2\n"
    "                            WHERE R2.SEQUENCIAL_TITULO_RECEBER = TP.SEQUENCIAL_TITULO_RECEBER)) D\n"
    "  JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
    "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
    "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS)\n"
    " ORDER BY C.RAZAO_SOCIAL, NS.NOTA_SAIDA, T.DATA_VENCIMENTO";

}  // namespace

// Only builds the query and the layout; nothing is opened here. ImprimeDuplicatasPadrao uses
// Q_Duplicata and ppRpDuplicata straight after constructing the form, so both must exist by then.
// The query and the report are created with the form as owner, and the controls hang from the one
// detail band.
void TF_eDocImpressaoBoleto::CriaRelatorioDuplicata() {
  Q_Duplicata = ConsultaNomeada(this, "Q_Duplicata", SqlDuplicata);
  auto *r = new TQuickRep(this);
  ppRpDuplicata = r;
  r->SetName("ppRpDuplicata");
  r->SetPaperSize(210, 297);
  r->SetMargins(6.35, 6.35, 6.35, 6.35);
  r->SetDataSet(Q_Duplicata);
  const double largura = r->ContentWidth();
  auto *banda = new TQRBand(r, rbDetail);
  // The band takes the whole printable height, 297 - 12.7 = 284.3 mm, so a second record cannot
  // fit on the same sheet and each bill starts its own page.
  banda->SetHeight(297 - 2 * 6.35);
  // Automatic sizing is turned off so that a caption keeps the given width whatever its text. The
  // label is returned for callers that go on to change its height, wrapping or font.
  const auto texto = [banda](const QString &t, double x, double y, double w, int tamanho = 8, bool negrito = false) {
    auto *l = new TQRLabel(banda);
    l->SetAutoSize(false);
    l->SetCaption(t);
    l->SetBounds(x, y, w, 4.5);
    l->Font().Size = tamanho;
    l->Font().Bold = negrito;
    return l;
  };
  // Counterpart of texto for a dataset column: the field is read again for each record. An empty
  // formato leaves the field's own display format in place.
  const auto campo = [banda](const QString &c, double x, double y, double w, const QString &formato = {},
                             int tamanho = 8) {
    auto *d = new TQRDBText(banda);
    d->SetAutoSize(false);
    d->SetDataField(c);
    d->SetBounds(x, y, w, 4.5);
    if (!formato.isEmpty()) d->SetDisplayFormat(formato);
    d->Font().Size = tamanho;
    return d;
  };
  const auto caixa = [banda](double x, double y, double w, double h) {
    auto *s = new TQRShape(banda);
    s->SetShape(qrsRectangle);
    s->SetBounds(x, y, w, h);
  };
  // Collects the logo image of each copy, because the pictures are loaded at print time and not
  // while the layout is built.
  std::vector<TQRImage *> logos;
  // the two copies, one above the other
  for (int via = 0; via < 2; ++via) {
    // Every vertical position below is relative to y, 0 for the first copy and 140 for the second.
    // The frame is 136 high, so the copies stand 4 mm apart and the second ends at 276, inside the
    // 284.3 of the band. Growing a copy beyond 140 would make the two overlap.
    const double y = via * 140;
    caixa(0, y, largura, 136);
    texto(via == 0 ? QString::fromUtf8("1ª Via") : QString::fromUtf8("2ª Via"), largura - 20, y + 2, 18, 8, true);
    auto *logo = new TQRImage(banda);
    logo->SetBounds(2, y + 2, 30, 14);
    logos.push_back(logo);
    campo("NOME_EMPRESA", 36, y + 2, 130, {}, 10)->Font().Bold = true;
    campo("ENDERECO_EMPRESA", 36, y + 7, 90);
    campo("BAIRRO_EMPRESA", 128, y + 7, 50);
    campo("CIDADE_EMPRESA", 36, y + 11, 130);
    campo("INSCRICOES_EMPRESA", 36, y + 15, 150);
    texto(QString::fromUtf8("DATA DE EMISSÃO:"), 2, y + 21, 30, 8, true);
    campo("DATA_EMISSAO", 34, y + 21, 25);
    // invoice, bill, due date
    for (const auto &[x, titulo, valor, rotulo, numero] :
         {std::tuple{2.0, "F A T U R A", "VALOR_FATURA", "Número", "NUMERO_FATURA"},
          std::tuple{64.0, "D U P L I C A T A", "VALOR_DUPLICATA", "N° Ordem", "NUMERO_DUPLICATA"}}) {
      // Invoice and bill share this layout, 60 wide from x = 2 and x = 64. They end at 62 and 124,
      // which leaves a 2 mm gap before the next box and sets the due date's start at 126.
      caixa(x, y + 27, 60, 16);
      texto(titulo, x + 2, y + 28, 56, 8, true);
      texto("Valor", x + 2, y + 33, 20);
      campo(valor, x + 22, y + 33, 36, ",0.00");
      texto(QString::fromUtf8(rotulo), x + 2, y + 38, 20);
      campo(numero, x + 22, y + 38, 36);
    }
    caixa(126, y + 27, 34, 16);
    texto("VENCIMENTO", 128, y + 28, 30, 8, true);
    campo("DATA_VENCIMENTO", 128, y + 35, 30);
    // The width is what remains of the line: 162 + largura - 164 ends 2 mm before the right edge,
    // in line with the payer's frame below.
    caixa(162, y + 27, largura - 164, 16);
    auto *uso = texto(QString::fromUtf8("Para uso da Instituição Financeira"), 163, y + 28, largura - 166, 6);
    uso->SetWordWrap(true);
    uso->SetHeight(8);
    texto("Desconto de", 2, y + 46, 22);
    campo("DESCONTO", 24, y + 46, 30, ",0.00");
    texto(QString::fromUtf8("até"), 56, y + 46, 8);
    campo("DATA_DESCONTO", 64, y + 46, 30);
    // payer
    caixa(2, y + 52, largura - 4, 34);
    int linha = 0;
    for (const auto &[rotulo, c] :
         {std::pair{"Nome Sacado:", "NOME_SACADO"}, std::pair{"Endereço:", "ENDERECO_SACADO"},
          std::pair{"Município:", "CIDADE_SACADO"}, std::pair{"Estado:", "UF_SACADO"}, std::pair{"Cep:", "CEP_SACADO"},
          std::pair{"Praça Pagto.:", "CIDADE_SACADO"}, std::pair{"Insc. CNPJ N°:", "CNPJ_SACADO"},
          std::pair{"Inscr. Est. N°:", "IE_SACADO"}}) {
      // Eight entries fill two columns of four, downwards first. Entry 5, for instance, goes to x
      // = 100 in the second row, at y + 54 + 7.5. The last row ends at y + 81, inside the frame
      // that closes at y + 86; a ninth entry would start a fifth row, still at x = 100, and cross
      // that border.
      const double x = linha < 4 ? 4 : 100, yl = y + 54 + (linha % 4) * 7.5;
      texto(QString::fromUtf8(rotulo), x, yl, 24, 8, true);
      campo(c, x + 25, yl, 68);
      ++linha;
    }
    caixa(2, y + 88, largura - 4, 14);
    texto("VALOR POR", 4, y + 90, 22, 8, true);
    texto("EXTENSO", 4, y + 95, 22, 8, true);
    auto *extenso = campo("EXTENSO", 28, y + 90, largura - 32);
    // The amount in words can be longer than one line, so it wraps within a height of 10, which
    // still ends inside the frame drawn from y + 88 to y + 102.
    extenso->SetWordWrap(true);
    extenso->SetHeight(10);
    auto *aceite = campo("ACEITE", 2, y + 104, largura - 4);
    aceite->SetWordWrap(true);
    aceite->SetHeight(9);
    texto("Em ______/_______/_______", 4, y + 116, 50);
    texto("Data do Aceite", 12, y + 121, 40);
    texto("_________________________________", 60, y + 120, 60);
    texto("Assinatura do Sacado", 70, y + 125, 50);
    texto("_________________________________", largura - 64, y + 120, 60);
    texto("Assinatura do emitente", largura - 54, y + 125, 50);
  }
  // The vector is captured by value because it is local to this method and the handler runs long
  // after it has returned. The pointers in it stay valid as long as the report keeps its band.
  r->BeforePrint = [logos](TCustomReport *) {
    for (TQRImage *logo : logos) CarregaLogotipoEm(logo);
  };
}

// The caller must have filled key list 8 beforehand. The form is built just for its query and
// report and is destroyed on return, taking both with it, so neither pointer may be kept for later
// use.
void ImprimeDuplicatasPadrao() {
  std::unique_ptr<TF_eDocImpressaoBoleto> form(new TF_eDocImpressaoBoleto(Application));
  F_eDocImpressaoBoleto = form.get();
  form->Q_Duplicata->Close();
  form->Q_Duplicata->Open();
  // Without a matching bill the function ends quietly, with no preview and no message.
  if (!form->Q_Duplicata->IsEmpty()) VisualizaRelatorio(form->ppRpDuplicata);
  form->Q_Duplicata->Close();
}
