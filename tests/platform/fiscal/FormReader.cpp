/*
 * Reads a printed form back through outside programs and checks what they see. Roda runs each
 * program; above it, one set of functions turns its output into page texts, words with boxes in
 * millimetres, or scanned codes, and another compares those with the captions, the report's own
 * drawing and a golden PDF. ConfereFormulario ties them together for one form. Findings come back
 * as lists or texts that are empty when all agrees, and failures are recorded without stopping the
 * test, so one run can show several faults of a form.
 */
#include "FormReader.h"

#include "GoldenFile.h"

#include "KitConfig.h"
#include "Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// A reader that could not run (a machine busy with a whole test run has failed to start one)
// is run again; one that never ran says why, rather than leave the document looking empty.
QByteArray Roda(const QString &programa, const QStringList &args) {
  // Each of the three turns makes a fresh QProcess, whose destructor kills a program still running
  // after its two minutes. A program that hangs can thus hold the test for six minutes.
  QString porque;
  for (int vez = 0; vez < 3; ++vez) {
    QProcess p;
    p.start(programa, args);
    // The exit code means something only after a normal exit, so a crash is ruled out first. A
    // non-zero exit counts as a failed turn even if the program wrote some output.
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      return p.readAllStandardOutput();
    // Overwritten at each turn, so the failure tells the last reason.
    porque = QString("%1 %2: %3 (exit %4) %5")
                 .arg(programa, args.join(' '), p.errorString())
                 .arg(p.exitCode())
                 .arg(QString::fromUtf8(p.readAllStandardError()));
  }
  ADD_FAILURE() << porque.toStdString();
  return {};
}

// PDF coordinates are in points, 72 to the inch: a page 595 points wide measures 209.9 mm.
constexpr double kMmPorPt = 25.4 / 72;

// The PDF's text keeps the font's ligatures ("ﬁ"); a reader sees the letters.
QString SemLigaduras(const QString &t) {
  // Only the characters U+FB00 to U+FB06 are normalised. Doing it to the whole text would also
  // turn "Nº" into "No", and the captions with that sign would no longer be found.
  QString out;
  for (QChar c : t) out += c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06 ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
  return out;
}

}  // namespace

QStringList PdfPaginas(const QString &pdf, bool comoNaPagina) {
  QStringList args{pdf, "-"};
  // The option has to come before the file names, hence at the front.
  if (comoNaPagina) args.prepend("-layout");
  QStringList paginas = SemLigaduras(QString::fromUtf8(Roda("pdftotext", args))).split(QChar('\f'));
  // pdftotext ends each page with a form feed, so two pages split into three pieces, the last one
  // empty. Dropping it keeps the list's size equal to the page count; a blank page in the middle
  // stays in its place.
  if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
  return paginas;
}

QString PdfTexto(const QString &pdf) { return PdfPaginas(pdf).join("\n"); }

std::vector<TPdfWord> PdfPalavras(const QString &pdf) {
  const QByteArray html = Roda("pdftotext", {"-bbox", pdf, "-"});
  pugi::xml_document doc;
  doc.load_buffer(html.constData(), size_t(html.size()));
  std::vector<TPdfWord> palavras;
  int pagina = 0;
  for (const pugi::xpath_node &p : doc.select_nodes("//*[local-name()='page']")) {
    for (pugi::xml_node w = p.node().first_child(); w; w = w.next_sibling()) {
      // Whitespace and other nodes between the words are passed over.
      if (QByteArray(w.name()) != "word") continue;
      const double x0 = w.attribute("xMin").as_double(), y0 = w.attribute("yMin").as_double(),
                   x1 = w.attribute("xMax").as_double(), y1 = w.attribute("yMax").as_double();
      palavras.push_back({pagina, QRectF(QPointF(x0, y0) * kMmPorPt, QPointF(x1, y1) * kMmPorPt),
                          SemLigaduras(QString::fromUtf8(w.text().get()))});
    }
    // Counted for a page without words too, so that the number still points at the same sheet of
    // the report in ForaDasCaixas.
    ++pagina;
  }
  return palavras;
}

QStringList Codigos(const QString &pdf, int pagina) {
  QTemporaryDir dir;
  const QString png = dir.filePath("pagina");
  // Callers count pages from 0, pdftoppm from 1.
  const QString n = QString::number(pagina + 1);
  // With -singlefile the image is named just pagina.png, without a page number, which is the name
  // zbarimg is given next. The folder and the image go away on return.
  Roda("pdftoppm", {"-r", "300", "-png", "-singlefile", "-f", n, "-l", n, pdf, png});
  const QStringList linhas = QString::fromUtf8(Roda("zbarimg", {"--quiet", png + ".png"})).split('\n', Qt::SkipEmptyParts);
  QStringList codigos;
  for (const QString &l : linhas) codigos << l.trimmed();
  // Sorted so that the result does not hang on the order in which the scanner met the codes.
  codigos.sort();
  return codigos;
}

QStringList Sobrepostas(const std::vector<TPdfWord> &palavras) {
  QStringList achadas;
  for (size_t i = 0; i < palavras.size(); ++i)
    for (size_t j = i + 1; j < palavras.size(); ++j) {
      const TPdfWord &a = palavras[i], &b = palavras[j];
      if (a.pagina != b.pagina) continue;
      // The glyph boxes reach above and below the letters: only what is over another's
      // middle counts.
      const QRectF ma = a.caixa.adjusted(0, a.caixa.height() * 0.25, 0, -a.caixa.height() * 0.25);
      // Only the middle half of the height is compared. A box from 10 to 14 mm counts as 11 to 13:
      // a word from 12.5 to 16.5 mm, counted as 13.5 to 15.5, is clear of it, while one from 11 to
      // 15 mm, counted as 12 to 14, is not.
      const QRectF mb = b.caixa.adjusted(0, b.caixa.height() * 0.25, 0, -b.caixa.height() * 0.25);
      const QRectF comum = ma.intersected(mb);
      // Both sides of the common area must pass 0.15 mm, so words that merely touch are not
      // reported.
      if (comum.width() > 0.15 && comum.height() > 0.15)
        achadas << QString("%1: %2 / %3").arg(a.pagina + 1).arg(a.texto, b.texto);
    }
  return achadas;
}

QStringList ForaDasCaixas(const std::vector<TPdfWord> &palavras, const TCustomReport &form) {
  QStringList fora;
  for (const TPdfWord &w : palavras) {
    bool dentro = false;
    // The word's page indexes the report's pages directly, so the form must be prepared and have
    // at least as many pages as the PDF. Boxes and drawing rectangles are compared as they are,
    // both in millimetres.
    ForEachDrawOp(form.Pages().at(size_t(w.pagina)).ops, [&](const TReportDrawOp &op) {
      if (dentro || op.kind != TReportDrawOp::Text) return;
      // The slack allows for glyph boxes that reach past the text's rectangle. In a rectangle from
      // 10 to 50 mm wide a word may end at 50.2 mm but not at 50.3.
      const QRectF r = op.rect.adjusted(-0.25, -0.6, 0.25, 0.6);
      const QPointF meio = w.caixa.center();
      // Along the line of writing the whole word must fit; across it, only its middle. Text turned
      // by 90 degrees runs vertically, so top and bottom take the place of left and right.
      const bool ao = op.rotation == 90 ? w.caixa.top() >= r.top() && w.caixa.bottom() <= r.bottom()
                                        : w.caixa.left() >= r.left() && w.caixa.right() <= r.right();
      dentro = ao && r.contains(meio);
    });
    if (!dentro) fora << QString("%1: %2").arg(w.pagina + 1).arg(w.texto);
  }
  return fora;
}

QStringList Faltando(const QString &texto, const QStringList &legendas) {
  // pdftotext joins a line that ends in a hyphen to the next without it.
  const auto simples = [](QString t) { return t.remove('-').simplified(); };
  // Text and captions get the same treatment, so "NF-e" is looked for as "NFe", and a caption
  // broken over two lines is found because the break becomes one blank. Upper and lower case still
  // differ.
  const QString todo = simples(texto);
  QStringList faltam;
  for (const QString &l : legendas)
    if (!todo.contains(simples(l))) faltam << l;
  return faltam;
}

namespace {

QStringList Linhas(const QString &pdf, const std::vector<QRegularExpression> &mascaras) {
  QStringList linhas;
  for (const TPdfWord &w : PdfPalavras(pdf)) {
    QString t = w.texto;
    // Masks work on one word at a time, so a pattern with a blank in it would match nothing; a
    // date and a time side by side are masked each in its own word.
    for (const QRegularExpression &m : mascaras) t.replace(m, "#");
    // Positions go to the nearest half millimetre: 12.2 becomes 12.0 and 12.3 becomes 12.5. The
    // word is put in last, so a percent sign printed on the form is not taken for a place marker.
    linhas << QString("%1 %2 %3 %4")
                  .arg(w.pagina + 1)
                  .arg(std::round(w.caixa.left() * 2) / 2, 0, 'f', 1)
                  .arg(std::round(w.caixa.top() * 2) / 2, 0, 'f', 1)
                  .arg(t);
  }
  return linhas;
}

void Png(const QString &pdf, const QString &base) {
  Roda("pdftoppm", {"-png", "-r", "60", pdf, base});
}

}  // namespace

QString ComparaGolden(const QString &pdf, const QString &pasta, const QString &nome,
                      const std::vector<QRegularExpression> &mascaras) {
  const QString golden = QDir(pasta).filePath(nome + ".pdf");
  if (qEnvironmentVariableIsSet("KOVRA_UPDATE_GOLDEN")) {
    QDir().mkpath(pasta);
    // QFile::copy does not overwrite, so the old golden must go first.
    QFile::remove(golden);
    QFile::copy(pdf, golden);
    // Old page images are removed before the new ones are drawn; a form that became shorter would
    // otherwise keep pages it no longer has.
    for (const QFileInfo &f : QDir(pasta).entryInfoList({nome + "-*.png"})) QFile::remove(f.filePath());
    Png(pdf, QDir(pasta).filePath(nome));
    return QString();
  }
  if (!QFileInfo::exists(golden)) return "no golden PDF " + golden + " (KOVRA_UPDATE_GOLDEN=1 writes it)";
  // Both PDFs are read by the same program in the same run and with the same masks, so another
  // version of the reader changes both sides alike.
  const QStringList novo = Linhas(pdf, mascaras), velho = Linhas(golden, mascaras);
  const QString diff = DiffLines(velho.join('\n').toUtf8(), novo.join('\n').toUtf8());
  return diff.isEmpty() ? QString() : nome + ".pdf differs from its golden (- golden, + printed: page, left, top, word)\n" + diff;
}

// The word bounds in the last mask keep it to numbers of exactly 15 digits: neither a 14-digit
// CNPJ nor part of a 44-digit key is hidden.
std::vector<QRegularExpression> MascarasDeData() {
  return {QRegularExpression("\\d\\d/\\d\\d/\\d{4}"), QRegularExpression("\\d\\d:\\d\\d:\\d\\d"),
          QRegularExpression("\\b\\d{15}\\b")};
}

void GuardaParaVer(const QString &pdf, const QString &nome) {
  const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/forms";
  QDir().mkpath(pasta);
  QFile::remove(pasta + "/" + nome + ".pdf");
  QFile::copy(pdf, pasta + "/" + nome + ".pdf");
  Png(pdf, pasta + "/" + nome);
}

QString ConfereFormulario(const QString &pdf, TCustomReport &form, const QString &pastaGolden, const QString &nome,
                          const QStringList &legendas, const QStringList &codigos,
                          const std::vector<QRegularExpression> &mascaras) {
  // ForaDasCaixas needs the drawn pages. A report that already has them is not prepared again.
  if (form.PageCount() == 0) form.Prepare();
  // Copied before the checks, so that a form that fails them is there to be looked at.
  GuardaParaVer(pdf, nome);
  const QString texto = PdfTexto(pdf);
  EXPECT_EQ(Faltando(texto, legendas).join(" | ").toStdString(), "") << nome.toStdString();
  // Only the listed codes are looked for, each with its kind in front; further codes on the page
  // do no harm.
  const QStringList lidos = Codigos(pdf);
  for (const QString &c : codigos)
    EXPECT_TRUE(lidos.contains(c)) << nome.toStdString() << ": " << c.toStdString() << " in "
                                   << lidos.join(" | ").toStdString();
  const std::vector<TPdfWord> palavras = PdfPalavras(pdf);
  EXPECT_EQ(Sobrepostas(palavras).join(" | ").toStdString(), "") << nome.toStdString();
  EXPECT_EQ(ForaDasCaixas(palavras, form).join(" | ").toStdString(), "") << nome.toStdString();
  const QString golden = ComparaGolden(pdf, pastaGolden, nome, mascaras);
  EXPECT_TRUE(golden.isEmpty()) << golden.toStdString();
  return texto;
}

// The accents and capitals must be as printed, since Faltando looks for the exact letters. Long
// sentences may wrap on the form, as line breaks count as blanks.
QStringList LegendasDanfe() {
  return {"RECEBEMOS DE", "OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA",
          "DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "NF-e", "Nº", "SÉRIE", "DANFE",
          "Documento Auxiliar da Nota Fiscal Eletrônica", "0 - ENTRADA", "1 - SAÍDA", "FOLHA", "CHAVE DE ACESSO",
          "Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal ou no site da Sefaz "
          "Autorizadora",
          "NATUREZA DA OPERAÇÃO", "INSCRIÇÃO ESTADUAL", "INSCRIÇÃO ESTADUAL DO SUBST. TRIBUT.", "CNPJ",
          "DESTINATÁRIO / REMETENTE", "NOME / RAZÃO SOCIAL", "CNPJ / CPF", "DATA DA EMISSÃO", "ENDEREÇO",
          "BAIRRO / DISTRITO", "CEP", "DATA DA SAÍDA/ENTRADA", "MUNICÍPIO", "UF", "FONE / FAX", "HORA DA SAÍDA/ENTRADA",
          "CÁLCULO DO IMPOSTO", "BASE DE CÁLC. DO ICMS", "VALOR DO ICMS", "BASE DE CÁLC. ICMS S.T.",
          "VALOR DO ICMS SUBST.", "V. IMP. IMPORTAÇÃO", "V. ICMS UF REMET.", "V. FCP UF DEST.", "V. TOTAL PRODUTOS",
          "VALOR DO FRETE", "VALOR DO SEGURO", "DESCONTO", "OUTRAS DESPESAS", "VALOR TOTAL IPI", "V. ICMS UF DEST.",
          "V. TOT. TRIB.", "VALOR TOTAL DA NOTA", "TRANSPORTADOR / VOLUMES TRANSPORTADOS", "FRETE POR CONTA",
          "CÓDIGO ANTT", "PLACA DO VEÍCULO", "QUANTIDADE", "ESPÉCIE", "MARCA", "NUMERAÇÃO", "PESO BRUTO",
          "PESO LÍQUIDO", "DADOS DOS PRODUTOS / SERVIÇOS", "CÓDIGO PRODUTO", "DESCRIÇÃO DO PRODUTO / SERVIÇO", "NCM/SH",
          "O/CST", "CFOP", "UN", "QUANT", "VALOR UNIT", "VALOR TOTAL", "B.CÁLC ICMS", "VALOR ICMS", "VALOR IPI",
          "ALÍQ. ICMS", "ALÍQ. IPI", "DADOS ADICIONAIS", "INFORMAÇÕES COMPLEMENTARES", "RESERVADO AO FISCO"};
}

// Holds for a road CT-e: the name of the modal and its block of data are among the captions.
QStringList LegendasDacte() {
  return {"DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO", "DACTE",
          "Documento Auxiliar do Conhecimento de Transporte Eletrônico", "MODAL", "RODOVIÁRIO", "MODELO", "SÉRIE",
          "NÚMERO", "FL", "DATA E HORA DE EMISSÃO", "CHAVE DE ACESSO", "PROTOCOLO DE AUTORIZAÇÃO DE USO", "TIPO DO CTE",
          "TIPO DO SERVIÇO", "TOMADOR DO SERVIÇO", "CFOP - NATUREZA DA PRESTAÇÃO", "INÍCIO DA PRESTAÇÃO",
          "TÉRMINO DA PRESTAÇÃO", "REMETENTE", "DESTINATÁRIO", "EXPEDIDOR", "RECEBEDOR", "PRODUTO PREDOMINANTE",
          "OUTRAS CARACTERÍSTICAS DA CARGA", "VALOR TOTAL DA CARGA", "PESO BRUTO", "PESO BASE CÁLCULO", "PESO AFERIDO",
          "CUBAGEM(M3)", "QTDE(VOL)", "COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO", "VALOR TOTAL DO SERVIÇO",
          "VALOR A RECEBER", "INFORMAÇÕES RELATIVAS AO IMPOSTO", "SITUAÇÃO TRIBUTÁRIA", "BASE DE CÁLCULO", "ALÍQ ICMS",
          "VALOR ICMS", "% RED. BC ICMS", "ICMS ST", "DOCUMENTOS ORIGINÁRIOS", "TIPO DOC", "CNPJ/CPF EMITENTE",
          "SÉRIE/NRO. DOCUMENTO", "OBSERVAÇÕES", "INFORMAÇÕES ESPECÍFICAS DO MODAL RODOVIÁRIO", "RNTRC DA EMPRESA",
          "CIOT", "DATA PREVISTA DE ENTREGA", "USO EXCLUSIVO DO EMISSOR DO CT-E", "RESERVADO AO FISCO"};
}

// The hyphens of the title and of the portal's address are dropped on both sides before the
// search.
QStringList LegendasDamdfe() {
  return {"DAMDFE - Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais", "CHAVE DE ACESSO",
          "Consulta em https://dfe-portal.svrs.rs.gov.br/MDFe", "PROTOCOLO DE AUTORIZAÇÃO", "MODAL", "MODELO", "SÉRIE",
          "NÚMERO", "FL", "DATA E HORA DE EMISSÃO", "UF CARREG", "UF DESCARREG", "QTD. CT-e", "QTD. NF-e", "PESO TOTAL",
          "VEÍCULO", "PLACA", "RNTRC", "CONDUTOR", "CPF", "NOME", "VALE PEDÁGIO", "RESPONSÁVEL CNPJ", "FORNECEDORA CNPJ",
          "Nº COMPROVANTE", "PERCURSO", "OBSERVAÇÃO"};
}

// "Vl Total" and "VALOR PAGO R$" need just this mix of cases on the receipt.
QStringList LegendasDanfce() {
  return {"Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", "Código", "Descrição", "Qtde", "UN", "Vl Unit",
          "Vl Total", "Qtde. total de itens", "Valor total R$", "Valor a Pagar R$", "FORMA DE PAGAMENTO", "VALOR PAGO R$",
          "Troco R$", "Informação dos Tributos Totais Incidentes (Lei Federal 12.741/2012)",
          "Consulte pela Chave de Acesso em", "CONSUMIDOR"};
}
