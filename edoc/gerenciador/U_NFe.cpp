/*
 * Writes the text of up to 200 NF-e as records of fields separated by "|". The requested keys go
 * to key list 1, the statements of the chosen kind read the notes, and each note's text is stored
 * in the database before all are joined into one file. TIPO_EMISSOR steers the run: 2 writes text,
 * while 1 only gathers the e-document ids on key list 2. The queries belong to the form and are
 * refilled on each run, in the order header, references, items, titles.
 */
#include "U_NFe.h"

#include "ComCtrls.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextFile.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_NFe_Msg.h"
#include "U_Utils.h"
#include "Workstation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <map>
#include <vector>

TF_NFe *F_NFe = nullptr;

namespace {

const QString CR = QStringLiteral("\r");

TLabel *Rotulo(TF_NFe *f, const QString &nome, const QString &texto, int top) {
  auto *l = CreateControl<TLabel>(f, f, nome);
  l->SetCaption(texto);
  l->SetBounds(16, top, 330, 16);
  l->SetVisible(false);
  return l;
}

// Bold marks the step in progress. The label is also shown here, because Rotulo creates it hidden.
void Negrito(TLabel *l, bool sim) {
  l->Font()->SetStyle(sim ? fsBold : 0);
  l->SetVisible(true);
}

// Paints the window now, without handling any other pending event meanwhile.
void Repinta(TForm *f) {
  if (f->Visible()) f->Widget()->repaint();
}

// A step's error: the phrase, a CR and the underlying message.
template <class F>
void Guardado(const QString &frase, F &&passo) {
  try {
    passo();
  } catch (const EAbort &) {
    // An abort has to stay silent, so it gets no phrase and keeps its type.
    throw;
  } catch (const std::exception &e) {
    throw Exception(frase + CR + QString::fromUtf8(e.what()));
  }
}

// One record: identifier, then each field and "|". The layout has no escape, so a "|" inside
// a value would shift every field after it: it is written as a blank.
struct TTexto {
  QString texto;
  // Each field closes with its own "|", so an empty value still holds its place: Linha("C02",
  // {""}) gives "C02||" and Linha("M") gives "M|", both followed by CR.
  void Linha(const QString &id, std::initializer_list<QString> campos = {}) {
    texto += id + '|';
    for (const QString &c : campos) texto += QString(c).replace('|', ' ') + '|';
    texto += CR;
  }
};

QString C(TQuery *q, const char *campo) { return q->FieldByName(campo)->AsString(); }

// The ICMS group after "orig", by situation, and its tag.
struct TGrupoICMS {
  const char *cst, *tag;
  // Apart from CST, each name here is also the column that EscreveItem reads from the item query,
  // and the order is the order of the fields in the record.
  std::vector<const char *> campos;
};
// EscreveItem takes the row at index 4 (situation 40) as its fallback, so a row inserted before it
// would change that default.
const TGrupoICMS GruposICMS[] = {
    {"00", "02", {"CST", "modBC", "vBC", "pICMS", "vICMS"}},
    {"10", "03", {"CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"}},
    {"20", "04", {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"}},
    {"30", "05", {"CST", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"}},
    {"40", "06", {"CST"}},
    {"41", "06", {"CST"}},
    {"50", "06", {"CST"}},
    {"51", "07", {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"}},
    {"60", "08", {"CST", "vBCST", "vICMSST"}},
    {"70", "09", {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"}},
    {"90", "10", {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"}},
};

// The last two digits of a three-digit situation, or the default when missing.
QString Situacao(const QString &valor, const QString &padrao) {
  // Padding comes before the cut: "0" becomes "000" and then "00", "040" gives "40", and a blank
  // value gives the default.
  const QString v = valor.trimmed();
  return v.isEmpty() ? padrao : v.rightJustified(3, '0').right(2);
}

// Writes the records of the row on which the item query stands; moving through the rows is left to
// the caller.
void EscreveItem(TTexto &t, TQuery *i) {
  t.Linha("H", {C(i, "nItem"), C(i, "infAdProd")});
  QStringList campos;
  t.Linha("I", {C(i, "cProd"), C(i, "cEAN"), C(i, "xProd"), C(i, "NCM"), C(i, "EX_TIPI"), C(i, "genero"), C(i, "CFOP"),
                C(i, "uCom"), C(i, "qCom"), C(i, "vUnCom"), C(i, "vProd"), C(i, "cEANtrib"), C(i, "uTrib"), C(i, "qTrib"),
                C(i, "vUnTrib"), C(i, "vFrete"), C(i, "vSeg"), C(i, "vDesc")});
  t.Linha("M");
  t.Linha("N");
  const QString cst = Situacao(C(i, "CST"), "40");
  // A situation that is not in the table uses the tag and fields of 40 but is still written as
  // itself: 77 gives "N06|0|77|".
  const TGrupoICMS *grupo = &GruposICMS[4];
  for (const TGrupoICMS &g : GruposICMS)
    if (cst == g.cst) grupo = &g;
  // For situation 060, cst is "60" and the record becomes "N08|0|60|" followed by vBCST and
  // vICMSST.
  QString linha = QString("N") + grupo->tag + "|0|";
  // This record is built by hand because its fields vary in number, so the "|" inside a value must
  // be replaced here as Linha does.
  for (const char *c : grupo->campos) linha += QString(QString(c) == "CST" ? cst : C(i, c)).replace('|', ' ') + '|';
  t.texto += linha + CR;
  if (C(i, "CRIA_TAG_O") == "SIM") {
    const QString ipi = Situacao(C(i, "CST_IPI"), "52");
    // These four situations carry the value and rate records; any other IPI situation is written
    // alone in O08.
    const bool tributado = ipi == "00" || ipi == "49" || ipi == "50" || ipi == "99";
    t.Linha("O", {C(i, "clEnq"), C(i, "CNPJProd"), C(i, "cSelo"), C(i, "qSelo"), C(i, "cEnq")});
    if (tributado) {
      t.Linha("O07", {ipi, C(i, "vIPI")});
      t.Linha("O10", {C(i, "vBCIPI"), C(i, "pIPI")});
    } else {
      t.Linha("O08", {ipi});
    }
  }
  // PIS and COFINS: the same groups, compared as numbers.
  const struct {
    // One row per tax holds the record tags first and then the column names, so a single loop
    // writes both. An empty r means that the tax has no R records.
    const char *q, *r, *q07, *cst, *vBC, *p, *v, *qBC, *vAliq;
  } tributos[] = {{"Q", "R", "Q07", "CST_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd", "vAliqProd"},
                  {"S", "", "S07", "CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS", "qBCProd_COFINS", "vAliqProd_COFINS"}};
  for (const auto &tr : tributos) {
    const QString sit = Situacao(C(i, tr.cst), "07");
    // As a number, "01" and "1" take the same branch. Text that is not a number gives 0 and falls
    // to the last branch, the "04" record.
    const int n = sit.toInt();
    t.Linha(tr.q);
    if (n == 1 || n == 2)
      t.Linha(QString(tr.q) + "02", {sit, C(i, tr.vBC), C(i, tr.p), C(i, tr.v)});
    else if (n == 3)
      t.Linha(QString(tr.q) + "03", {sit, C(i, tr.qBC), C(i, tr.vAliq), C(i, tr.v)});
    else if (n == 99) {
      t.Linha(QString(tr.q) + "05", {sit, C(i, tr.v)});
      t.Linha(tr.q07, {C(i, tr.vBC), C(i, tr.p)});
    } else
      t.Linha(QString(tr.q) + "04", {sit});
    // *tr.r is the terminating zero for COFINS, so the R records can follow PIS only, and not when
    // its situation is 7.
    if (*tr.r && n != 7) {
      t.Linha("R", {C(i, "vPIS")});
      t.Linha("R02", {C(i, "vBC_PIS"), C(i, "pPIS")});
    }
  }
}

QString SemReservados(QString s) {
  for (const QChar c : QStringLiteral("\\/:*?\"<>|")) s.remove(c);
  return s;
}

}  // namespace

TF_NFe::TF_NFe(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_NFe");
  SetCaption(" Nota Fiscal Eletrônica");
  SetBounds(0, 0, 370, 150);
  SetPosition(poScreenCenter);
  lblBuscandoNFs = Rotulo(this, "lblBuscandoNFs", "Buscando dados das Notas Fiscais", 14);
  lblMontandoNFe = Rotulo(this, "lblMontandoNFe", "Montando estrutura do arquivo NFe", 36);
  lblGravandoNFe = Rotulo(this, "lblGravandoNFe", "Gravando arquivo NFe", 58);
  GaugeProgressao = CreateControl<TProgressBar>(this, this, "GaugeProgressao");
  GaugeProgressao->SetBounds(16, 86, 330, 20);
  // The form owns each query made here.
  auto q = [this](const char *nome, const QString &sql = {}) { return NovaQueryEdoc(this, nome, sql); };
  Q_NF = q("Q_NF");
  Q_NFItem = q("Q_NFItem");
  Q_NF_Referenciadas = q("Q_NF_Referenciadas");
  // Each row pairs a kind with the addresses of the members that receive its queries, so the loop
  // below can fill them. ref stays null where the form has no query of referenced notes for that
  // kind.
  const struct {
    const char *tipo;
    TQuery **cab, **itens, **ref;
    const char *nomes[3];
  } kinds[] = {
      {"F", &Q_NF_Faturamento, &Q_NFItem_Faturamento, nullptr, {"Q_NF_Faturamento", "Q_NFItem_Faturamento", ""}},
      {"A", &Q_NF_Avulsa, &Q_NFItem_Avulsa, &Q_NF_ReferenciadasAvulsa,
       {"Q_NF_Avulsa", "Q_NFItem_Avulsa", "Q_NF_ReferenciadasAvulsa"}},
      {"DE", &Q_NF_DevolucaoEntrada, &Q_NFItem_DevolucaoEntrada, &Q_NF_ReferenciadasDevEntrada,
       {"Q_NF_DevolucaoEntrada", "Q_NFItem_DevolucaoEntrada", "Q_NF_ReferenciadasDevEntrada"}},
      {"DS", &Q_NF_DevolucaoSaida, &Q_NFItem_DevolucaoSaida, &Q_NF_ReferenciadasDevSaida,
       {"Q_NF_DevolucaoSaida", "Q_NFItem_DevolucaoSaida", "Q_NF_ReferenciadasDevSaida"}},
      {"FE", &Q_NF_FaturamentoEntrada, &Q_NFItem_FaturamentoEntrada, nullptr,
       {"Q_NF_FaturamentoEntrada", "Q_NFItem_FaturamentoEntrada", ""}},
      {"ES", &Q_NF_EntradaSuprimento, &Q_NFItem_EntradaSuprimento, nullptr,
       {"Q_NF_EntradaSuprimento", "Q_NFItem_EntradaSuprimento", ""}},
      {"EC", &Q_NF_Cooperados, &Q_NFItem_Cooperados, nullptr, {"Q_NF_Cooperados", "Q_NFItem_Cooperados", ""}},
  };
  for (const auto &k : kinds) {
    const TConsultasNFe &c = ConsultasNFe(k.tipo);
    *k.cab = q(k.nomes[0], c.cabecalho);
    *k.itens = q(k.nomes[1], c.itens);
    if (k.ref) *k.ref = q(k.nomes[2], c.referenciadas);
  }
  Q_infCpl = q("Q_infCpl");
  Q_Titulo = q("Q_Titulo", SQLTituloNFe);
  Q_TotalNFP = q("Q_TotalNFP", SQLTotalNFP);
  Q_NPR = q("Q_NPR", SQLNPR);
  Q_Relatorio = Q_RelatorioItens = Q_RelatorioFatura = nullptr;
  // gerarNFe opens the transmission page through this member, so whatever is assigned to it later
  // is what runs.
  AbreEndereco = [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); };
}

// The keys are read from nronf[1] to nronf[count]; element 0 is ignored. nfini is a local copy, so
// the caller does not see how far the numbering went.
void TF_NFe::gerarNFe(const TNronf &nronf, int count, const QString &tpnf, double nfini, int funcaoEmissor) {
  // Refused before anything is read or written.
  const TConsultasNFe &consultas = ConsultasNFe(tpnf);
  if (count < 0 || count > 200) throw Exception("No máximo 200 notas por arquivo NF-e.");
  // Results of an earlier run are dropped first, so a run that fails or writes no file leaves both
  // empty.
  ArquivoGerado.clear();
  TextoGerado.clear();

  // 1. The window.
  GaugeProgressao->SetMax(count);
  GaugeProgressao->SetPosition(0);
  lblBuscandoNFs->SetCaption(count < 2 ? "Buscando dados da Nota Fiscal" : "Buscando dados das Notas Fiscais");
  for (TLabel *l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->SetVisible(false);

  // 2. The company's parameters (no row reads as type 0, environment 0, no folder).
  TQuery parametros(this);
  parametros.SetDatabaseName("Data_Base");
  parametros.SQL()->SetText(
      "SELECT PASTA_DESTINO_NFE, IDENTIFICACAO_AMBIENTE_NFE, TRIM(IP_NFE) IP_NFE, TRIM(TO_CHAR(PORTA_NFE)) PORTA_NFE,"
      " TIPO_EMISSOR, IMPRIME_DANFE_CONFERENCIA FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
  parametros.ParamByName("empresa")->SetAsInteger(RetornaEmpresa());
  parametros.Open();
  const QString pasta = parametros.FieldByName("PASTA_DESTINO_NFE")->AsString();
  const int ambiente = parametros.FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger();
  const QString ip = parametros.FieldByName("IP_NFE")->AsString(), porta = parametros.FieldByName("PORTA_NFE")->AsString();
  const int tipoEmissor = parametros.FieldByName("TIPO_EMISSOR")->AsInteger();
  const int imprimeConferencia = parametros.FieldByName("IMPRIME_DANFE_CONFERENCIA")->AsInteger();

  try {
    // 3. Key list 1 and the notes that exist.
    TMnota encontradas{};
    int nEncontradas = 0;
    LimpaClausulaIn(1);
    for (int i = 1; i <= count; ++i) InsereClausulaIn(1, nronf[i]);
    // One lookup of the whole list; the rows keep the order of the request.
    TQuery busca(this);
    busca.SetDatabaseName("Data_Base");
    busca.SQL()->SetText(consultas.busca);
    busca.Open();
    // The map lets the loop below walk the request in its own order. Should two rows share a SEQ,
    // the last one read stays.
    std::map<int, std::array<QString, 3>> existentes;
    for (; !busca.Eof(); busca.Next())
      existentes[busca.FieldByName("SEQ")->AsInteger()] = {busca.FieldByName("NUMERO")->AsString(),
                                                           busca.FieldByName("SERIE")->AsString(),
                                                           busca.FieldByName("PARTE")->AsString()};
    for (int i = 1; i <= count; ++i) {
      const auto achada = existentes.find(nronf[i]);
      // A key that the lookup did not return is skipped, and therefore does not appear in the
      // closing list of notes not generated either.
      if (achada == existentes.end()) continue;
      ++nEncontradas;
      // The columns are blank, key, number, series and party. The closing step reads them by
      // index, so their order must stay the same in both places.
      encontradas[nEncontradas] = {QString(), QString::number(nronf[i]), achada->second[0], achada->second[1],
                                   achada->second[2]};
    }

    // 4. The kind's statements.
    Q_NF->Close();
    // The general queries take the text of the chosen kind at each run, each one closed before its
    // statement changes. This method does not read the queries per kind that the constructor made.
    Q_NF->SQL()->SetText(consultas.cabecalho);
    Q_NFItem->Close();
    Q_NFItem->SQL()->SetText(consultas.itens);
    Q_NF_Referenciadas->Close();
    Q_NF_Referenciadas->SQL()->SetText(consultas.referenciadas);
    Q_infCpl->Close();
    Q_infCpl->SQL()->SetText(consultas.adicionais);

    // 5.
    Negrito(lblBuscandoNFs, true);
    // The method does not return to the event loop between steps, so without a direct repaint the
    // labels would not show the change in time.
    Repinta(this);
    Guardado(" - Erro ao selecionar os dados da(s) nota(s): ", [&] { Q_NF->Open(); });

    // Keys kept as text, used twice: their number goes into the file's first line, and the closing
    // step looks in them for the notes that are missing.
    QStringList lidas;
    if (!Q_NF->IsEmpty()) {
      if (funcaoEmissor == 1) {
        SetVisible(true);
        lblBuscandoNFs->Font()->SetStyle(0);
        Negrito(lblMontandoNFe, true);
        Repinta(this);
      }
      TTexto arquivo;
      // The start values lie at opposite ends so that the first note replaces both. Notes 12, 10
      // and 15 end as 10 and 15, which form the range in the file name.
      qint64 menor = 999999999, maior = 0;
      QString romaneio;
      // List 2 is filled for every emitter type and emptied only after the preview and the
      // transmission question are over.
      LimpaClausulaIn(2);
      const bool entrada = consultas.entrada;
      for (Q_NF->First(); !Q_NF->Eof(); Q_NF->Next()) {
        if (!Q_NF->FieldByName("ID_NOTA_FISCAL")->IsNull()) InsereClausulaIn(2, Q_NF->FieldByName("ID_NOTA_FISCAL")->Value());
        // Type 1 needs nothing but the id just added to list 2: no text is built, the progress bar
        // stays still and lidas remains empty.
        if (tipoEmissor == 1) continue;
        const int seq = Q_NF->FieldByName("SEQ")->AsInteger();
        GaugeProgressao->StepBy(1);
        lidas << QString::number(seq);

        // Additional information of the run.
        QString adicional;
        if (!consultas.adicionais.isEmpty())
          Guardado(" - Erro ao selecionar as informações adicionais da nota: ", [&] {
            Q_infCpl->Close();
            Q_infCpl->ParamByName("seq")->SetAsInteger(seq);
            Q_infCpl->ParamByName("empresa")->SetValue(Q_NF->FieldByName("CODIGO_EMPRESA")->Value());
            Q_infCpl->Open();
            for (; !Q_infCpl->Eof(); Q_infCpl->Next()) adicional += Q_infCpl->FieldByName("TEXTO")->AsString() + " ";
            // Purchases of this kind add the order's NFP total and then one value and due date for
            // each NPR of the settlement. A missing total or an empty list adds no text.
            if (tpnf == "FE") {
              Q_TotalNFP->Close();
              Q_TotalNFP->ParamByName("seq")->SetAsInteger(seq);
              Q_TotalNFP->ParamByName("ordem")->SetValue(Q_NF->FieldByName("ID_ORDEM_COMPRA_GADO")->Value());
              Q_TotalNFP->ParamByName("propriedade")->SetValue(Q_NF->FieldByName("ID_PROPRIEDADE_RURAL")->Value());
              Q_TotalNFP->Open();
              if (!Q_TotalNFP->IsEmpty() && !Q_TotalNFP->FieldByName("TOTAL")->IsNull())
                adicional += "Total NFP.: " + Q_TotalNFP->FieldByName("TOTAL")->AsString() + ";";
              Q_NPR->Close();
              Q_NPR->ParamByName("acerto")->SetValue(Q_NF->FieldByName("ID_ACERTO")->Value());
              Q_NPR->Open();
              if (!Q_NPR->IsEmpty()) {
                adicional += " Desdobramento da(s) NPR(s).:";
                for (; !Q_NPR->Eof(); Q_NPR->Next())
                  adicional += " Vlr.: " + Q_NPR->FieldByName("VALOR")->AsString() + " Venc.: " +
                               Q_NPR->FieldByName("VENCIMENTO")->AsString() + ";";
              }
            }
          });
        // The cut leaves room for nothing further, so the text of referenced notes added below is
        // cut again to the same length.
        adicional = adicional.left(4344);

        // The number: forced from nfini in homologation for the invoicing run.
        qint64 numero = qint64(Q_NF->FieldByName("nNF")->AsFloat());
        // With nfini at 500, three notes get 500, 501 and 502 in the order of the header query. A
        // value of -1 keeps each note's own number.
        if (tpnf == "F" && nfini > -1 && ambiente == 2) numero = qint64(nfini++);
        // From here on only type 2 continues, so the file name's range, the records and the stored
        // copy belong to it alone.
        if (tipoEmissor != 2) continue;
        menor = std::min(menor, numero);
        maior = std::max(maior, numero);
        // Each note overwrites this, so the file name carries the load list of the last one.
        if (tpnf == "F") romaneio = Q_NF->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();

        TTexto t;
        TQuery *n = Q_NF;
        t.Linha("A", {C(n, "versao"), C(n, "id")});
        t.Linha("B", {C(n, "cUF"), C(n, "cNF"), C(n, "natOp"), C(n, "indPag"), C(n, "mod"), C(n, "serie"),
                      QString::number(numero), C(n, "dEmi"), C(n, "dSaiEnt"), C(n, "tpNF"), C(n, "cMunFG"), C(n, "tpImp"),
                      C(n, "tpEmis"), C(n, "cDV"), C(n, "tpAmb"), C(n, "finNFe"), C(n, "procEmi"), C(n, "verProc")});
        if (!consultas.referenciadas.isEmpty()) {
          QString prefixo;
          Guardado(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ", [&] {
            Q_NF_Referenciadas->Close();
            Q_NF_Referenciadas->ParamByName("seq")->SetAsInteger(seq);
            Q_NF_Referenciadas->Open();
          });
          TQuery *r = Q_NF_Referenciadas;
          if (!r->IsEmpty()) {
            r->First();
            // The first referenced row decides the phrase for the whole note. Kind DS ignores
            // tipo, and when no case matches the phrase stays empty.
            if (tpnf == "DS") prefixo = "Entrada devolução referente a:";
            else if (tpnf == "A" && C(r, "tipo") == "D") prefixo = "Saída devolução referente a:";
            else if (C(r, "tipo") == "C") prefixo = "Nota Complementar referente a:";
          }
          for (; !r->Eof(); r->Next()) {
            // The access key is enough to identify a referenced note; without one, B14 names it by
            // state, month, issuer, model, series and number.
            if (!C(r, "refNFe").trimmed().isEmpty()) t.Linha("B13", {C(r, "refNFe")});
            else t.Linha("B14", {C(r, "cUF"), C(r, "AAMM"), C(r, "CNPJ"), C(r, "mod"), C(r, "serie"), C(r, "nNF")});
            // Observations are joined straight to the phrase with no separator, and only for these
            // two kinds.
            if (tpnf == "DS" || tpnf == "A") prefixo += C(r, "observacao");
          }
          // Trimming each part and then the whole avoids a stray blank when either is empty.
          adicional = (adicional.trimmed() + " " + prefixo.trimmed()).trimmed().left(4344);
        }
        t.Linha("C", {C(n, "xNome"), C(n, "xFant"), C(n, "IE"), C(n, "IEST"), C(n, "IM"), C(n, "CNAE")});
        t.Linha("C02", {C(n, "CNPJ")});
        t.Linha("C05", {C(n, "xLgr"), C(n, "nro"), C(n, "xCpl"), C(n, "xBairro"), C(n, "cMun"), C(n, "xMun"), C(n, "UF"),
                        C(n, "CEP"), C(n, "cPais"), C(n, "xPais"), C(n, "fone")});
        t.Linha("E", {C(n, "xNomedest"), C(n, "IEdest"), C(n, "ISUF")});
        // The query supplies the end of the tag, so a value of 02 gives record E02 with the same
        // document field.
        t.Linha("E" + C(n, "TAG_E02_03"), {C(n, "CNPJdest")});
        t.Linha("E05", {C(n, "xLgrdest"), C(n, "nrodest"), C(n, "xCpldest"), C(n, "xBairrodest"), C(n, "cMundest"),
                        C(n, "xMundest"), C(n, "UFdest"), C(n, "CEPdest"), C(n, "cPaisdest"), C(n, "xPaisdest"),
                        C(n, "fonedest")});
        if (tpnf == "F" && !C(n, "sequencial_local_entrega").trimmed().isEmpty())
          t.Linha("G", {C(n, "CNPJentr"), C(n, "xLgrentr"), C(n, "nroentr"), C(n, "xCplentr"), C(n, "xBairroentr"),
                        C(n, "cMunentr"), C(n, "xMunentr"), C(n, "UFentr")});
        Guardado(" - Erro ao selecionar os dados do(s) item(ns) da nota: ", [&] {
          Q_NFItem->Close();
          Q_NFItem->ParamByName("seq")->SetAsInteger(seq);
          Q_NFItem->Open();
        });
        for (Q_NFItem->First(); !Q_NFItem->Eof(); Q_NFItem->Next()) EscreveItem(t, Q_NFItem);
        t.Linha("W");
        t.Linha("W02", {C(n, "vBC_ICMS"), C(n, "vICMS"), C(n, "vBCST_ICMS"), C(n, "vST"), C(n, "vProd"), C(n, "vFrete"),
                        C(n, "vSeg"), C(n, "vDesc"), C(n, "vII"), C(n, "vIPI"), C(n, "vPIS"), C(n, "vCOFINS"),
                        C(n, "vOutro"), C(n, "vNF")});
        t.Linha("X", {C(n, "modFrete")});
        // The exempt word is replaced by a blank, while any other registration goes as it was
        // read.
        const QString ieTrans = C(n, "IE_TRANS").trimmed() == "ISENTO" ? " " : C(n, "IE_TRANS");
        t.Linha("X03", {C(n, "xNome_TRANS"), ieTrans, C(n, "xEnder_TRANS"), C(n, "UF_TRANS"), C(n, "xMun_TRANS")});
        // Identifier, separator and number come together from the query.
        t.texto += C(n, "CPF_CNPJ_TRANS") + '|' + CR;
        t.Linha("X18", {C(n, "placa"), C(n, "UF_placa"), C(n, "RNTC")});
        t.Linha("X26", {C(n, "qVol"), C(n, "esp"), C(n, "marca"), C(n, "nVol"), C(n, "pesoL"), C(n, "pesoB")});
        if (tpnf == "F") t.Linha("X33", {C(n, "nLacre")});
        if (tpnf == "F" || tpnf == "A") {
          t.Linha("Y");
          Guardado(" - Erro ao selecionar as informações do(s) título(s): ", [&] {
            Q_Titulo->Close();
            Q_Titulo->ParamByName("seq")->SetAsInteger(seq);
            // Takes the number decided above and not the header's nNF, so a forced number also
            // reaches the invoice record.
            Q_Titulo->ParamByName("NFAT")->SetAsString(QString::number(numero));
            Q_Titulo->Open();
          });
          // Y02 is written even without titles, as "Y02|||||", and the loop after it then adds no
          // Y07.
          if (Q_Titulo->IsEmpty())
            t.Linha("Y02", {"", "", "", ""});
          else
            t.Linha("Y02", {C(Q_Titulo, "NFAT"), C(Q_Titulo, "VOrig"), C(Q_Titulo, "VDesc"), C(Q_Titulo, "VLiq")});
          for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next())
            t.Linha("Y07", {C(Q_Titulo, "NDup"), C(Q_Titulo, "DVenc"), C(Q_Titulo, "VDup")});
        }
        // infCpl goes first and in full; the length limit was applied to adicional alone.
        t.Linha("Z", {C(n, "infAdFisco"), C(n, "infCpl") + adicional});

        // The stored copy, then the file's text.
        const QString texto = RemoveCaracteresEspeciais(t.texto);
        Guardado(" - Erro ao registro de log: ", [&] {
          const QString tabela = entrada ? "KOVRA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA" : "KOVRA_MAT.ARQUIVO_TEXTO_NFE";
          const QString chave = entrada ? "SEQUENCIAL_NOTA_ENTRADA" : "SEQUENCIAL_NOTA_SAIDA";
          TQuery copia(this);
          copia.SetDatabaseName("Data_Base");
          // The update is tried first, and the insert follows only when it touched no row.
          // Generating a note again thus replaces its text instead of adding a second row.
          copia.SQL()->SetText("UPDATE " + tabela + " SET NFE = :nfe, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = USER WHERE " +
                               chave + " = :seq");
          // The stored copy gets a first line of its own with a count of 1, so it reads as a
          // complete file holding a single note.
          copia.ParamByName("nfe")->SetAsString("NOTA FISCAL|1|" + CR + texto);
          copia.ParamByName("seq")->SetAsInteger(seq);
          copia.ExecSQL();
          if (copia.RowsAffected() == 0) {
            copia.SQL()->SetText("INSERT INTO " + tabela + " (" + chave +
                                 ", NFE, DATA_CRIACAO, USUARIO_CRIACAO) VALUES (:seq, :nfe, SYSDATE, USER)");
            copia.ParamByName("nfe")->SetAsString("NOTA FISCAL|1|" + CR + texto);
            copia.ParamByName("seq")->SetAsInteger(seq);
            copia.ExecSQL();
          }
        });
        arquivo.texto += texto;

        // The incoming note's substitute registration, on its own e-document.
        if (tpnf == "DS" && !Q_NF->FieldByName("ID_NOTA_FISCAL")->IsNull()) {
          // Reached only for type 2, after the note's text has been stored. It runs outside
          // Guardado, so an error here goes up without a phrase of its own.
          TQuery inscricao(this);
          inscricao.SetDatabaseName("Data_Base");
          inscricao.SQL()->SetText(
              "UPDATE KOVRA_NFE.NOTA_FISCAL SET INSCRICAO_SUBST_TRIBUTARIO = KOVRA_MAT.PKG_NOTA_ENTRADA.BUSCA_INSCRICAO(:id)"
              " WHERE ID_NOTA_FISCAL = :id");
          inscricao.ParamByName("id")->SetValue(Q_NF->FieldByName("ID_NOTA_FISCAL")->Value());
          inscricao.ExecSQL();
        }
      }
      lblMontandoNFe->Font()->SetStyle(0);
      Negrito(lblGravandoNFe, true);
      Repinta(this);

      // 6. The file.
      if (tipoEmissor == 2) {
        // Only the invoicing kind marks the name: load list 123 gives "(Romaneio_123)" before the
        // extension. Any other kind gets nothing there.
        const QString tag = tpnf == "F" && !romaneio.isEmpty() ? SemReservados("(Romaneio_" + romaneio + ")") : QString();
        const QString nome = "NFe_" + QString::number(menor) + "-" + QString::number(maior) + "_" +
                             SemReservados(RetornaUsuario()) + "_" +
                             DateTimeToQDateTime(RetornaDataHoraServidor()).toString("ddMMyyyyHHmmss") + tag + ".txt";
        // The file is opened by the local form of the folder, while the messages show the folder
        // as it is configured, which is what the user can look up.
        const QString local = CaminhoLocal(pasta);
        if (pasta.trimmed().isEmpty() || !QFileInfo(local).isDir())
          throw Exception(" - Erro ao salvar o arquivo: " + nome + CR + "Verifique se o caminho " + pasta + " está acessível." +
                          CR + "A pasta não existe.");
        // Every key in lidas has its records in arquivo for this type, so the count agrees with
        // the content. Encoding comes before the write because the size is compared in bytes.
        const QByteArray bytes = EncodeCp1252("NOTA FISCAL|" + QString::number(lidas.size()) + "|" + CR + arquivo.texto);
        QFile f(FileInFolder(local, nome));
        // A write can succeed into the buffer and fail only on its way to the disk, so the flush
        // is part of the test before success is announced.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
          const QString erro = f.errorString();
          throw Exception(" - Erro ao salvar o arquivo: " + nome + CR + "Verifique se o caminho " + pasta + " está acessível." +
                          CR + erro);
        }
        f.close();
        // Set only after the whole file was written, so a value here means that the file was
        // produced.
        ArquivoGerado = f.fileName();
        TextoGerado = bytes;
        MessageDlg("Arquivo " + nome + " gerado com sucesso!" + CR + "Salvo em: " + pasta, mtInformation, {mbOK}, 0);
      }
      lblGravandoNFe->Font()->SetStyle(0);
    }

    // 7. The notes not read.
    if (tipoEmissor == 2) {
      TMnota naoGeradas{};
      int linhas = 0;
      for (int i = 1; i <= nEncontradas; ++i) {
        // A note can be known to the lookup and still be left out by the header query; those are
        // the ones listed.
        if (lidas.contains(encontradas[i][1])) continue;
        ++linhas;
        naoGeradas[linhas] = {QString(), encontradas[i][1], "Nota: " + encontradas[i][2], "Série: " + encontradas[i][3],
                              "Destinatário: " + encontradas[i][4]};
      }
      if (linhas > 0) {
        // The global pointer is valid only while the dialog is open; it is set back to null after
        // Release so that no one uses a form on its way out.
        F_NFe_Msg = new TF_NFe_Msg(Application);
        F_NFe_Msg->preencher_grid(naoGeradas, linhas);
        F_NFe_Msg->ShowModal();
        F_NFe_Msg->Release();
        F_NFe_Msg = nullptr;
      }
    }

    // 8.–11.
    Close();
    bool achou = false;
    if (funcaoEmissor == 1 && imprimeConferencia == 1) achou = mostrarDanfeConferencia();
    // The conditions are tested from left to right, so the question appears only for type 1, with
    // the preview enabled and after it reported success.
    if (funcaoEmissor == 1 && tipoEmissor == 1 && imprimeConferencia == 1 && achou &&
        MessageDlg("NF-e(s) gerada(s) com sucesso!" + CR + "Deseja transmití-la(s)?", mtConfirmation, {mbYes, mbNo}, 0) ==
            mrYes)
      AbreEndereco("http://" + ip + ":" + porta + "/kovra-nfe/");
    LimpaClausulaIn(2);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // Any other standard exception leaves as Exception with its text unchanged; the phrase of the
    // failed step was already put in front by Guardado.
    throw Exception(QString::fromUtf8(e.what()));
  }
}
