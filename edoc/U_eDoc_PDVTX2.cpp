// The TX2 text of a point-of-sale coupon (NFC-e or the coupon's NF-e): header, totals,
// items, payment and intermediary groups, printer and e-mail lines. The queries are the
// coupon queries the component manager writes its coupon text with; the rows go through
// the manager's one row writer.
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_Nativo.h"

namespace {
// A coupon query on the point of sale's connection with the parameters it names.
void AbreTX2(TQuery &q, TDatabase *db, const QString &sql, const QMap<QString, QVariant> &valores) {
  // Opens q with those entries of valores that its SQL names. One map can thus serve several
  // queries that use different subsets of it.
  q.SetDatabase(db);
  q.SQL()->SetText(sql);
  for (auto it = valores.begin(); it != valores.end(); ++it) {
    // Asking ParamByName for a name the SQL lacks would raise an error, so absent names are
    // skipped first.
    if (!q.Params().FindParam(it.key())) continue;
    TParam *p = q.ParamByName(it.key());
    // The type stored in the map decides the binding: a QString goes as text and everything else
    // as a number. A version such as "4.00" must therefore be put in as a QString to keep its
    // zeros.
    if (it.value().typeId() == QMetaType::QString)
      p->SetAsString(it.value().toString());
    else
      p->SetAsFloat(it.value().toDouble());
  }
  q.Open();
}
}  // namespace

// Appends the coupon's lines to rNFCe.NFCe in the order the text needs: header, totals, items,
// payments, intermediary, then printer and e-mail. Later steps read or remove lines written by
// earlier ones, so the steps cannot be reordered freely. If it throws or aborts, the lines written
// so far stay in the list.
void TF_eDoc::gerarTX2NFCe(TNFCe &rNFCe, TRichEdit *mmFita) {
  Q_UNUSED(mmFita);
  criarConsultasNFCe();
  TDatabase *db = ConexaoPDV(FtipoConexao);
  const bool nfe = rNFCe.TipoEnvio == TeNFE;
  // 1. The environment letter: the screen's label, else the manager's NFC-e status.
  QString ambiente = lblAmbiente->Caption().trimmed().left(1);
  // The Manager is asked only when the label is empty, which spares a request; if that gives no
  // letter either, "P" is used.
  if (ambiente.isEmpty()) ambiente = ValidarStatusNFCe(Manager.Get("/ManagerAPIWeb/nfce/status")).Ambiente.left(1);
  if (ambiente.isEmpty()) ambiente = "P";
  // 2. The coupon's company and model.
  rNFCe.NFCe << "INCLUIR";
  TQuery cupom;
  AbreTX2(cupom, db,
          "SELECT C.CODIGO_EMPRESA, M.CODIGO MODELO, TRIM(C.EMAIL) EMAIL, C.VALOR_TROCO"
          " FROM KOVRA_PDV.CUPOM C LEFT JOIN KOVRA_PDV.MODELO_DOCUMENTO_EFD M"
          " ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD WHERE C.ID_CUPOM = :P_ID_CUPOM",
          {{"P_ID_CUPOM", rNFCe.id_NFCe}});
  // The model is fetched by a left join, so a coupon without a model still returns its row and
  // takes "65" below. An empty result means the coupon itself was not found.
  if (cupom.IsEmpty()) throw Exception(QString("Cupom %1 não encontrado!").arg(rNFCe.id_NFCe, 0, 'f', 0));
  const double empresa = cupom.FieldByName("CODIGO_EMPRESA")->AsFloat();
  const QString modelo = cupom.FieldByName("MODELO")->IsNull() ? QString("65") : cupom.FieldByName("MODELO")->AsString();
  // 3. CST 900 on any item.
  Q_existeCST900_NFCe->Close();
  Q_existeCST900_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
  Q_existeCST900_NFCe->Open();
  // The query returns one row in any case; a null maximum means that no item has CST 900.
  const int existeCST900 = Q_existeCST900_NFCe->Fields(0)->IsNull() ? 0 : 1;
  Q_existeCST900_NFCe->Close();
  // The point of sale's layout versions and printing.
  if (!Q_Parametros_NFCe_DBE->Active()) {
    Q_Parametros_NFCe_DBE->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    Q_Parametros_NFCe_DBE->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(0);
    Q_Parametros_NFCe_DBE->Open();
  }
  const QString versaoNFCe = Q_Parametros_NFCe_DBE->FieldByName("VERSAO_XML_NFCE")->AsString();
  const QString versao = Q_Parametros_NFCe_DBE->FieldByName("VERSAO_XML")->AsString();
  // The shared parameters of the four coupon queries. existeCST900 is made a double to be bound as
  // a number, while the versions, model and environment go as text.
  const QMap<QString, QVariant> valores{{"P_ID_CUPOM", rNFCe.id_NFCe},
                                        {"PTIPO_ENVIO", QString(nfe ? "NFE" : "NFCE")},
                                        {"PVERSAO_XML", versaoNFCe},
                                        {"PVERSAO_XML_NFE", versao},
                                        {"EMPRESA", empresa},
                                        {"MODELO_DOC", modelo},
                                        {"AMBIENTE", ambiente},
                                        {"PEXISTECST900", double(existeCST900)}};
  const QStringList consultas = TF_eDoc_Nativo::consultasTX2NFCe();  // header, totals, items, payments
  // 4-5. Header, totals, items.
  TQuery cabecalho, totais, itens;
  AbreTX2(cabecalho, db, consultas.at(0), valores);
  AbreTX2(totais, db, consultas.at(1), valores);
  adicionarTagsTX2FD(rNFCe.NFCe, &cabecalho);
  adicionarTagsTX2FD(rNFCe.NFCe, &totais);
  AbreTX2(itens, db, consultas.at(2), valores);
  // Each item is enclosed in its own INCLUIRITEM and SALVARITEM pair, so its fields cannot run
  // into those of the next item.
  for (itens.First(); !itens.Eof(); itens.Next()) {
    rNFCe.NFCe << "INCLUIRITEM";
    adicionarTagsTX2FD(rNFCe.NFCe, &itens);
    rNFCe.NFCe << "SALVARITEM";
  }
  // 6. Payment groups: always for an NFC-e, for an NF-e from layout 4.00, never for a CF-e.
  if (rNFCe.TipoEnvio == teNFCE || (nfe && versao == "4.00")) {
    // The intermediary flag of the header.
    QString intermediador = "0";
    // The position is kept because the line may have to be removed below; -1 means the header has
    // no such line.
    int linhaIntermediador = -1;
    for (int i = 0; i < rNFCe.NFCe.size(); ++i)
      if (rNFCe.NFCe.at(i).startsWith("indIntermed_b25c=", Qt::CaseInsensitive)) {
        linhaIntermediador = i;
        if (rNFCe.NFCe.at(i).section('=', 1).trimmed() == "1") intermediador = "1";
      }
    TQuery categoria;
    AbreTX2(categoria, ConexaoPDV(tcBDE),
            "SELECT CAT.CNPJ_INTERMEDIADOR, CAT.IDENTIFICACAO_PERFIL FROM KOVRA_PDV.CUPOM C"
            " JOIN KOVRA_PDV.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
            " WHERE C.ID_CUPOM = :P_ID_CUPOM",
            {{"P_ID_CUPOM", rNFCe.id_NFCe}});
    const QString cnpjIntermediador = categoria.IsEmpty() ? QString() : categoria.Fields(0)->AsString().trimmed();
    const QString perfil = categoria.IsEmpty() ? QString() : categoria.Fields(1)->AsString().trimmed();
    TQuery nota;
    AbreTX2(nota, ConexaoPDV(tcBDE),
            "SELECT kovra_pdv.datavigencianotatecnica('2020.006', CAST(:EMPRESA AS NUMERIC),"
            " CAST(:MODELO_DOC AS VARCHAR(2)), 1, CAST(:AMBIENTE AS VARCHAR(1))) AS DATA_VIGENCIA FROM DUAL",
            {{"EMPRESA", empresa}, {"MODELO_DOC", modelo}, {"AMBIENTE", ambiente}});
    const QDateTime vigencia = nota.Fields(0)->IsNull() ? QDateTime() : nota.Fields(0)->AsDateTime();
    const QDateTime corte(QDate(2021, 1, 1), QTime(0, 0));
    const QDateTime servidor = DateTimeToQDateTime(RetornaDataHoraServidor());
    // The flag stays only if the date is known, is later than 1 January 2021 and has been reached
    // on the server. With a date of 1 February 2021, a server at 15 January drops the header line
    // and resets the flag to "0", while one at 1 February, 00:00 keeps both. A null date, or one
    // of exactly 1 January 2021 at midnight, always drops them.
    if (!(vigencia.isValid() && vigencia > corte && servidor >= vigencia)) {
      if (linhaIntermediador >= 0) rNFCe.NFCe.removeAt(linhaIntermediador);
      intermediador = "0";
    }
    TQuery pagamentos;
    AbreTX2(pagamentos, db, consultas.at(3), valores);
    // Without a known date this check does not block. The reason is logged before Abort, because
    // Abort raises a silent exception that shows the user no message.
    if (!pagamentos.IsEmpty() && QStringList{"16", "17", "18", "19"}.contains(pagamentos.Fields(0)->AsString()) &&
        vigencia.isValid() && QDateTime::currentDateTime() < vigencia) {
      exibirLog("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
                    vigencia.toString("dd/MM/yyyy HH:mm:ss") + " para o ambiente de " + ambiente + ".",
                clRed);
      Abort();
    }
    for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
      rNFCe.NFCe << "INCLUIRPARTE=YA";
      adicionarTagsTX2FD(rNFCe.NFCe, &pagamentos);
      rNFCe.NFCe << "SALVARPARTE=YA";
    }
    // The YB group needs the flag to have survived the date test above and a tax number in the
    // coupon's category. The profile line is optional within the group.
    if (intermediador == "1" && !cnpjIntermediador.isEmpty()) {
      rNFCe.NFCe << "INCLUIRPARTE=YB" << "CNPJ_YB02=" + cnpjIntermediador;
      if (!perfil.isEmpty()) rNFCe.NFCe << "idCadIntTran_YB03=" + perfil;
      rNFCe.NFCe << "SALVARPARTE=YB";
    }
  }
  // 7. Printer, e-mail, end; the change line of layout 3.10.
  const QString impressora = Q_Parametros_NFCe_DBE->FieldByName("NFCE_IMPRESSORA")->AsString().trimmed();
  // The printer line needs all three: an NFC-e, print form "E" and a printer name that is not
  // blank.
  if (rNFCe.TipoEnvio == teNFCE && Q_Parametros_NFCe_DBE->FieldByName("FORMA_IMPRESSAO")->AsString() == "E" &&
      !impressora.isEmpty())
    rNFCe.NFCe << "Impressora=" + impressora;
  const QString email = cupom.FieldByName("EMAIL")->AsString().trimmed();
  if (!email.isEmpty()) {
    const QString documento = nfe ? "NF-e" : "NFC-e";
    rNFCe.NFCe << "EmailDestinatario=" + email << "Assunto= Você recebeu uma " + documento + "!"
               << "Texto=Segue em anexo o XML e o PDF da " + documento << "AnexaPDF=1";
  }
  rNFCe.NFCe << "SALVAR";
  // The test uses VERSAO_XML, not VERSAO_XML_NFCE, and the line comes after SALVAR. FormatFloat
  // may write a decimal comma, so 12.5 can come out as "12,50" and is turned into "12.50".
  if (versao == "3.10")
    rNFCe.NFCe << "VALORTROCO=" + FormatFloat("0.00", cupom.FieldByName("VALOR_TROCO")->AsFloat()).replace(',', '.');
}
