/*
 * Builds the test data for the fiscal tests: throwaway certificates, INI settings, sample
 * documents in TX2 text, and checks run through external tools. The sample builders share one
 * access-key function, so an invoice number such as 1001 gives the same key in the invoice, the
 * manifest and the freight document that refer to it. Signing and verification share one
 * certificate set, created on first use, so what is signed with the client certificate can be
 * checked against its own authority. The openssl, xmlsec1 and xmllint programs must be installed,
 * because certificates, signature checks and schema checks are delegated to them.
 */
#include "FiscalFixtures.h"

#include "AccessKey.h"
#include "KitConfig.h"
#include "spdComponent.h"
#include "spdNFe.h"

#include <QFile>

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Order matters here: the authority signs the request, and the PKCS#12 exports need the signed
// certificate, so each command reads files left by earlier ones. A failure in Run does not stop
// the constructor, which goes on to the next command; the first reported failure is therefore the
// one to look at.
TTestCertificates::TTestCertificates() {
  const QString d = dir.path();
  // A self-signed authority comes first. -nodes leaves the key without a passphrase, so the later
  // signing step cannot stop at a prompt.
  Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "30",
       "-subj", "/C=BR/O=KOVRA Demo/CN=KOVRA Demo Authority"});
  Run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out", "a1.csr", "-subj",
       "/C=BR/O=FRIGORIFICO VALE DO RIO VERDE LTDA/CN=FRIGORIFICO VALE DO RIO VERDE LTDA:11222333000181"});
  // -CAcreateserial creates the serial number file when it is absent, as it is in a new folder.
  // The 20 days stay within the authority's 30, so the client certificate does not outlive its
  // issuer.
  Run({"x509", "-req", "-in", "a1.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out", "a1.pem",
       "-days", "20"});
  Run({"pkcs12", "-export", "-inkey", "a1.key", "-in", "a1.pem", "-out", "a1.pfx", "-passout", "pass:" + password});
  // Same key and certificate as a1.pfx, but -legacy makes openssl protect the container with older
  // algorithms, which gives tests a second PKCS#12 variety to open.
  Run({"pkcs12", "-export", "-legacy", "-inkey", "a1.key", "-in", "a1.pem", "-out", "a1-legacy.pfx", "-passout",
       "pass:" + password});
  caPem = d + "/ca.pem";
  a1 = d + "/a1.pfx";
  a1Legacy = d + "/a1-legacy.pfx";
}

const TTestCertificates &TTestCertificates::Shared() {
  // Built once per process, on the first call, so key generation is paid for once. Sharing one
  // instance also keeps caPem and a1 matched: separate instances would have different authorities,
  // and signatures from one would not verify against the other.
  static TTestCertificates certs;
  return certs;
}

// Runs one openssl command inside the temporary folder, which is why the constructor can pass bare
// names such as ca.key. ASSERT_EQ leaves only this function on failure, and needs it to return
// void.
void TTestCertificates::Run(const QStringList &args) const {
  QProcess p;
  p.setWorkingDirectory(dir.path());
  p.start("openssl", args);
  p.waitForFinished(60000);
  ASSERT_EQ(p.exitCode(), 0) << args.join(' ').toStdString() << "\n" << p.readAllStandardError().toStdString();
}

QString SchemaDir() { return KOVRA_SCHEMAS_DIR; }

// Writes an INI for one document type and loads it into the component. The file name derives from
// the section: with secao "NFe" it is nfeConfig.ini, headed [NFe]. The three server entries share
// the base address and differ by path, so one local server can tell normal and contingency traffic
// apart. If the file cannot be opened, the function returns early and the component stays
// unconfigured.
void ConfiguraParaAutoridade(TspdFiscalComponent &c, const QString &pasta, const QString &secao,
                             const QString &certificadoAutoridade, const QString &endereco, const QString &mais) {
  QFile f(pasta + "/" + secao.toLower() + "Config.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The arguments go in through a single arg call, so a percent sign inside a path is not taken
  // for another placeholder. %6 sits directly before [Servidores], so a non-empty mais must end
  // with a line break, and its entries belong to the main section.
  f.write(QString("[%5]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                  "TimeOutConexao=2000\nTimeOutLeitura=1500\n%6[Servidores]\nHomologacao.Normal=%4/ws\n"
                  "Homologacao.SVCAN=%4/svc-an\nHomologacao.SVCRS=%4/svc-rs\n")
              .arg(SchemaDir(), pasta, certificadoAutoridade, endereco, secao, mais)
              .toUtf8());
  // Closing flushes the buffered text; LoadConfig opens the file by name and could otherwise read
  // it empty or cut short.
  f.close();
  c.LoadConfig(f.fileName());
  // The INI above carries no CNPJ, state or certificate, so these are supplied through setters.
  c.SetCNPJ("11222333000181");
  c.SetUF("GO");
  c.SetCaminhoCertificado(TTestCertificates::Shared().a1);
  c.SetSenhaCertificado(TTestCertificates::Shared().password);
}

// Concatenates 43 digits and appends the check digit, for 44 in all: state 2, year and month 4,
// CNPJ 14, model 2, series 3, number 9, emission type 1, code 8. Number "1001" becomes 000001001.
// The number is padded but not cut, so more than nine digits would lengthen the key; mod must have
// two digits and tpEmis one.
QString DemoNFeKey(const QString &nNF, const QString &tpEmis, const QString &mod) {
  const QString first = "52" "2403" "11222333000181" + mod + "001" + nNF.rightJustified(9, '0') + tpEmis + "00001234";
  return first + QString::number(AccessKeyCheckDigit(first));
}

// Derives an invoice from another issuer to another recipient by editing the demo text, and hands
// the new key back through chave. Only the two CNPJ fields, the key and its check digit change;
// names, addresses and the technical contact's CNPJ keep their demo values.
QString DemoNFeTx2Terceiro(const QString &nNF, const QString &emitente, const QString &destinatario, QString &chave) {
  const QString demo = DemoNFeKey(nNF);
  // The issuer's CNPJ occupies positions 6 to 19 of the key. left(6) keeps 522403, emitente must
  // bring exactly 14 digits, and mid(20, 23) takes the rest without the old check digit at
  // position 43, which no longer applies once the CNPJ changes.
  const QString primeiros = demo.left(6) + emitente + demo.mid(20, 23);
  chave = primeiros + QString::number(AccessKeyCheckDigit(primeiros));
  // These replacements match literal text in DemoNFeTx2, so changing a CNPJ there without changing
  // it here would silently leave the demo value in place. The check digit has a field of its own
  // and needs a separate replacement, since replacing the whole key does not reach it.
  return DemoNFeTx2(nNF)
      .replace("CNPJ_E02=33000167000101", "CNPJ_E02=" + destinatario)
      .replace("CNPJ_C02=11222333000181", "CNPJ_C02=" + emitente)
      .replace(demo, chave)
      .replace("cDV_B23=" + demo.right(1), "cDV_B23=" + chave.right(1));
}

// When and why a document of another emission type than 1 entered its contingency.
QStringList Contingencia(const QString &tpEmis, const QString &dhCont, const QString &xJust) {
  // Normal emission yields an empty list, so joining it into a document adds no blank line. Field
  // names are parameters because the invoice and the freight document number them differently. The
  // fixed time, 13:50, precedes the samples' emission time of 14:07:09.
  if (tpEmis == "1") return {};
  return {dhCont + "=2024-03-05T13:50:00-03:00", xJust + "=SEFAZ DO ESTADO FORA DO AR NO MOMENTO DA EMISSAO"};
}

// Produces a two-item invoice whose header repeats what the key encodes: state 52, March 2024, the
// issuer's CNPJ, series 1 and code 00001234. Changing one of these here calls for the same change
// in DemoNFeKey, or the document contradicts its own key.
QString DemoNFeTx2(const QString &nNF, const QString &tpEmis, const QString &mod) {
  const QString key = DemoNFeKey(nNF, tpEmis, mod);
  // The totals are worked from the items and must move with them. Products: 1000.00 + 500.00 =
  // 1500.00, also the sum of the two 750.00 instalments and the payment. PIS: 16.50 + 8.25 =
  // 24.75. COFINS: 76.00 + 38.00 = 114.00. ICMS comes from item 1 alone, 12% of 1000.00 = 120.00.
  // Line order is significant: the ADI blocks sit inside the DI block, which sits inside item 1.
  QStringList tx2{
      "INCLUIR",
      "versao_A02=4.00",
      "ID_A03=NFe" + key,
      "cUF_B02=52",
      "cNF_B03=00001234",
      "natOp_B04=VENDA DE PRODUÇÃO DO ESTABELECIMENTO",
      "mod_B06=" + mod,
      "serie_B07=1",
      "nNF_B08=" + nNF,
      "dhEmi_B09=2024-03-05T14:07:09-03:00",
      "dhSaiEnt_B10=2024-03-05T14:07:09-03:00",
      "tpNF_B11=1",
      "idDest_B11a=2",
      "cMunFG_B12=5218805",
      "tpImp_B21=1",
      "tpEmis_B22=" + tpEmis,
      "cDV_B23=" + key.right(1),
      "tpAmb_B24=2",
      "finNFe_B25=1",
      "indFinal_B25a=0",
      "indPres_B25b=9",
      "indIntermed_b25c=0",
      "procEmi_B26=0",
      "verProc_B27=KOVRA 1.0",
      "CNPJ_C02=11222333000181",
      "xNome_C03=FRIGORIFICO VALE DO RIO VERDE LTDA",
      "xFant_C04=FRIGOVALE",
      "xLgr_C06=RODOVIA BR 060",
      "nro_C07=KM 388",
      "xBairro_C09=ZONA RURAL",
      "cMun_C10=5218805",
      "xMun_C11=RIO VERDE",
      "UF_C12=GO",
      "CEP_C13=75901970",
      "cPais_C14=1058",
      "xPais_C15=BRASIL",
      "IE_C17=123456789",
      "CRT_C21=3",
      "CNPJ_E02=33000167000101",
      "xNome_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
      "xLgr_E06=AVENIDA PAULISTA",
      "nro_E07=1000",
      "xCpl_E08=",
      "xBairro_E09=BELA VISTA",
      "cMun_E10=3550308",
      "xMun_E11=SAO PAULO",
      "UF_E12=SP",
      "CEP_E13=01310100",
      "cPais_E14=1058",
      "xPais_E15=BRASIL",
      "indIEDest_E16a=1",
      "IE_E17=111222333444",
      "email_E19=compras@exemplo.com.br",
      "vBC_W03=1000.00",
      "vICMS_W04=120.00",
      "vICMSDeson_W04a=0.00",
      "vFCP_W04h=0.00",
      "vBCST_W05=0.00",
      "vST_W06=0.00",
      "vFCPST_W06a=0.00",
      "vFCPSTRet_W06b=0.00",
      "vProd_W07=1500.00",
      "vFrete_W08=0.00",
      "vSeg_W09=0.00",
      "vDesc_W10=0.00",
      "vII_W11=0.00",
      "vIPI_W12=0.00",
      "vIPIDevol_W12a=0.00",
      "vPIS_W13=24.75",
      "vCOFINS_W14=114.00",
      "vOutro_W15=0.00",
      "vNF_W16=1500.00",
      "vTotTrib_W16a=0",
      "modFrete_X02=0",
      "CNPJ_X04=44555666000181",
      "xNome_X06=TRANSPORTES CERRADO LTDA",
      "UF_X10=GO",
      "qVol_X27=10",
      "esp_X28=CAIXA",
      "pesoL_X31=300.000",
      "pesoB_X32=320.000",
      "infCpl_Z03=Pedido 123 - Lote 45",
      "impressora=",
      "CNPJ_ZD02=11222333000181",
      "xContato_ZD04=SUPORTE KOVRA",
      "email_ZD05=suporte@kovra.com.br",
      "fone_ZD06=6430001000",
      "INCLUIRPARTE=Nref",
      "refNFe_BA02=" + DemoNFeKey("900"),
      "SALVARPARTE=Nref",
      "INCLUIRPARTE=NREF",
      "cUF_BA04=52",
      "AAMM_BA05=2402",
      "CNPJ_BA06=11222333000181",
      "mod_BA07=01",
      "serie_BA08=0",
      "nNF_BA09=77",
      "SALVARPARTE=NREF",
      "INCLUIRCOBRANCA",
      "nFat_Y03=" + nNF,
      "vOrig_Y04=1500.00",
      "vDesc_Y05=0.00",
      "vLiq_Y06=1500.00",
      "SALVARCOBRANCA",
      "INCLUIRCOBRANCA",
      "nDup_Y08=001",
      "dVenc_Y09=2024-04-04",
      "vDup_Y10=750.00",
      "SALVARCOBRANCA",
      "incluircobranca",
      "nDup_Y08=002",
      "dVenc_Y09=2024-05-04",
      "vDup_Y10=750.00",
      "salvarcobranca",
      "xCampo_Z05=Filial",
      "xTexto_Z06=RIO VERDE",
      "INCLUIRPARTE=AUTXML",
      "CNPJ_GA02=44555666000181",
      "SALVARPARTE=AUTXML",
      "INCLUIRITEM",
      "nItem_H02=1",
      "cProd_I02=1001",
      "cEAN_I03=SEM GTIN",
      "xProd_I04=CARNE BOVINA CONGELADA - DIANTEIRO",
      "NCM_I05=02023000",
      "CFOP_I08=6101",
      "uCom_I09=KG",
      "qCom_I10=200.0000",
      "vUnCom_I10a=5.0000000000",
      "vProd_I11=1000.00",
      "cEANTrib_I12=SEM GTIN",
      "uTrib_I13=KG",
      "qTrib_I14=200.0000",
      "vUnTrib_I14a=5.0000000000",
      "indTot_I17b=1",
      "xPED_I60=PED123",
      "nItemPed_I61=000001",
      "vTotTrib_M02=0",
      "orig_N11=0",
      "CST_N12=00",
      "modBC_N13=3",
      "vBC_N15=1000.00",
      "pICMS_N16=12.0000",
      "vICMS_N17=120.00",
      "cEnq_O06=999",
      "CST_O09=53",
      "CST_Q06=01",
      "vBC_Q07=1000.00",
      "pPis_Q08=1.6500",
      "vPIS_Q09=16.50",
      "CST_S06=01",
      "vBC_S07=1000.00",
      "pcofins_S08=7.6000",
      "vcofins_S11=76.00",
      "INCLUIRPARTE=DI",
      "nDI_I19=2400012345",
      "dDI_I20=2024-02-10",
      "xLocDesemb_I21=SANTOS",
      "UFDesemb_I22=SP",
      "dDesemb_I23=2024-02-12",
      "tpViaTransp_I23a=1",
      "vAFRMM_I23b=10.00",
      "tpIntermedio_I23c=1",
      "cExportador_I24=EXP01",
      "INCLUIRPARTE=ADI",
      "nAdicao_I26=1",
      "nSeqAdic_I27=1",
      "cFabricante_I28=FAB01",
      "SALVARPARTE=ADI",
      "INCLUIRPARTE=ADI",
      "nAdicao_I26=1",
      "nSeqAdic_I27=2",
      "cFabricante_I28=FAB02",
      "SALVARPARTE=ADI",
      "SALVARPARTE=DI",
      "SALVARITEM",
      "INCLUIRITEM",
      "nItem_H02=2",
      "cProd_I02=1002",
      "cEAN_I03=SEM GTIN",
      "xProd_I04=CARNE BOVINA CONGELADA - TRASEIRO",
      "NCM_I05=02023000",
      "CFOP_I08=6102",
      "uCom_I09=KG",
      "qCom_I10=100.0000",
      "vUnCom_I10a=5.0000000000",
      "vProd_I11=500.00",
      "cEANTrib_I12=SEM GTIN",
      "uTrib_I13=KG",
      "qTrib_I14=100.0000",
      "vUnTrib_I14a=5.0000000000",
      "indTot_I17b=1",
      "vTotTrib_M02=0",
      "orig_N11=0",
      "CST_N12=60",
      "vBCSTRet_N26=0.00",
      "pST_N26a=0.0000",
      "vICMSSubstituto_N26b=0.00",
      "vICMSSTRet_N27=0.00",
      "CST_Q06=01",
      "vBC_Q07=500.00",
      "pPis_Q08=1.6500",
      "vPIS_Q09=8.25",
      "CST_S06=01",
      "vBC_S07=500.00",
      "pcofins_S08=7.6000",
      "vcofins_S11=38.00",
      "SALVARITEM",
      "INCLUIRPARTE=YA",
      "TPAG_YA02=15",
      "VPAG_YA03=1500.00",
      "SALVARPARTE=YA",
      "EmailDestinatario=compras@exemplo.com.br",
      "EmailCCo=fretes@cerrado.com.br",
      "Assunto=NOTA FISCAL ELETRÔNICA : " + nNF,
      "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ",
      "AnexaPDF=1",
      "SALVAR",
  };
  // Puts the contingency fields straight after verProc_B27, still among the header fields. The
  // search needs the whole entry to match; if its text changed only in the list above, indexOf
  // would give -1 and the fields would land before INCLUIR.
  tx2 = tx2.mid(0, tx2.indexOf("verProc_B27=KOVRA 1.0") + 1) + Contingencia(tpEmis, "dhCont_B28", "xJust_B29") +
        tx2.mid(tx2.indexOf("verProc_B27=KOVRA 1.0") + 1);
  return tx2.join("\r\n");
}

// Builds a manifest for invoices 1001 and 1002, using the same key layout with model 58. The
// summary must follow the list: qNFe_71 counts the two infNFe blocks, and 3000.00 is twice the
// sample invoice's 1500.00. The freight payment also balances: one 2500.00 component against two
// instalments of 1250.00.
QString DemoMDFeTx2(const QString &nMDF) {
  const QString key = DemoNFeKey(nMDF, "1", "58");
  return QStringList{
      "Formato=tx2",
      "incluirenviMDFe",
      "idLote=15",
      "versao=3.00",
      "versao_2=3.00",
      "id_3=MDFe" + key,
      "cUF_5=52",
      "tpAmb_6=2",
      "tpEmit_7=2",
      "mod_8=58",
      "serie_9=1",
      "nMDF_10=" + nMDF,
      "cMDF_11=00001234",
      "cDV_12=" + key.right(1),
      "modal_13=1",
      "dhEmi_14=2024-03-05T14:07:09-03:00",
      "tpEmis_15=1",
      "procEmi_16=0",
      "verProc_17=KOVRA 1.0",
      "UFIni_18=GO",
      "UFFim_19=SP",
      "CNPJ_26=11222333000181",
      "IE_27=123456789",
      "xNome_28=FRIGORIFICO VALE DO RIO VERDE LTDA",
      "xLgr_31=RODOVIA BR 060",
      "nro_32=KM 388",
      "xBairro_34=ZONA RURAL",
      "cMun_35=5218805",
      "xMun_36=RIO VERDE",
      "CEP_37=75901970",
      "UF_38=GO",
      "versaoModal_42=3.00",
      "qNFe_71=2",
      "vCarga_73=3000.00",
      "cUnid_74=01",
      "qCarga_75=640.0001",
      "infCpl_80=Carga refrigerada",
      "tpCarga_200=05",
      "xProd_201=CARNE BOVINA CONGELADA",
      "NCM_203=02023000",
      "CEP_204=75901970",
      "CEP_207=01310100",
      "salvarenviMDFe",
      "incluirinfMunCarrega",
      "cMunCarrega_21=5218805",
      "xMunCarrega_22=RIO VERDE",
      "salvarinfMunCarrega",
      "incluirinfPercurso",
      "UFPer_24=MG",
      "salvarinfPercurso",
      "incluirinfMunDescarga",
      "cMunDescarga_46=3550308",
      "xMunDescarga_47=SAO PAULO",
      "incluirinfNFe",
      "chNFe_58=" + DemoNFeKey("1001"),
      "salvarinfNFe",
      "incluirinfNFe",
      "chNFe_58=" + DemoNFeKey("1002"),
      "salvarinfNFe",
      "salvarinfMunDescarga",
      "incluirlacres",
      "nLacre_77=LAC001",
      "salvarlacres",
      "incluirRodo",
      "RNTRC_rodo_2=12345678",
      "cInt_rodo_5=7",
      "placa_rodo_6=ABC1D23",
      "tara_rodo_7=8000",
      "capKG_rodo_8=20000",
      "tpRod_rodo_34=03",
      "tpCar_rodo_35=02",
      "UF_rodo_36=GO",
      "salvarRodo",
      "INCLUIRINFCIOT",
      "CIOT_rodo_3=123456789012",
      "CNPJ_rodo_161=11222333000181",
      "SALVARINFCIOT",
      "incluircondutor",
      "xNome_rodo_13=JOAO DA SILVA",
      "CPF_rodo_14=52998224725",
      "salvarcondutor",
      "incluirveicReboque",
      "cInt_rodo_16=8",
      "placa_rodo_17=XYZ9E87",
      "tara_rodo_18=6000",
      "capKG_rodo_19=25000",
      "tpCar_rodo_43=02",
      "UF_rodo_44=GO",
      "salvarveicReboque",
      "incluirdisp",
      "CNPJForn_rodo_25=44555666000181",
      "CNPJPg_rodo_26=11222333000181",
      "nCompra_rodo_27=998877",
      "vValePed_rodo_71=150.00",
      "salvardisp",
      "incluirseg",
      "respSeg_153=1",
      "xSeg_156=SEGURADORA CERRADO",
      "CNPJ_157=55666777000181",
      "nApol_158=APOL-1",
      "INCLUIRNAVER",
      "nAver_159=AVER-1",
      "SALVARNAVER",
      "INCLUIRNAVER",
      "nAver_159=AVER-2",
      "SALVARNAVER",
      "salvarseg",
      "incluirinfPag",
      "xnome_185=TRANSPORTES CERRADO LTDA",
      "CNPJ_187=44555666000181",
      "vContrato_189=2500.00",
      "indPag_190=1",
      "codBanco_191=001",
      "codAgencia_192=12345",
      "salvarinfPag",
      "incluirComp",
      "tpComp_194=02",
      "vComp_195=2500.00",
      "xComp_196=FRETE",
      "salvarComp",
      "incluirinfPrazo",
      "nParcela_197=001",
      "dVenc_198=2024-04-05",
      "vParcela_199=1250.00",
      "salvarinfPrazo",
      "incluirinfPrazo",
      "nParcela_197=002",
      "dVenc_198=2024-05-05",
      "vParcela_199=1250.00",
      "salvarinfPrazo",
  }.join("\r\n");
}

// Builds a freight document, model 57, carrying invoices 1001 and 1002. The price is the sum of
// its components, 300.00 + 50.00 = 350.00, and ICMS is 12% of that, 42.00. The 640.0000 weight is
// twice the invoice's gross 320.000.
QString DemoCTeTx2(const QString &nCT, const QString &tpEmis) {
  const QString key = DemoNFeKey(nCT, tpEmis, "57");
  // The list is assembled in two parts so that contingency fields fall before salvarCTe, inside
  // the main record; the repeating blocks follow it.
  return (QStringList{
      "incluirenviCTe", "idLote=31", "versao=4.00", "salvarenviCTe", "Formato=tx2",
      "incluirCTe",
      "versao_2=4.00", "id_3=CTe" + key, "cUF_5=52", "cCT_6=00001234", "CFOP_7=6353",
      "natOp_8=PRESTACAO DE SERVICO DE TRANSPORTE", "mod_10=57", "serie_11=1", "nCT_12=" + nCT,
      "dhEmi_13=2024-03-05T14:07:09-03:00", "tpImp_14=1", "tpEmis_15=" + tpEmis, "cDV_16=" + key.right(1), "tpAmb_17=2",
      "tpCTE_18=0", "procEmi_19=0", "verProc_20=KOVRA 1.0", "cMunEnv_672=5218805", "xMunEnv_673=RIO VERDE",
      "UFEnv_674=GO", "modal_25=01", "tpServ_26=0", "cMunIni_27=5218805", "xMunIni_28=RIO VERDE", "UFIni_29=GO",
      "cMunFim_30=3550308", "xMunFim_31=SAO PAULO", "UFFim_32=SP", "retira_33=1", "indIEToma_1406=1", "toma_36=0",
      "xObs_87=Entrega agendada",
      "cnpj_95=11222333000181", "ie_96=123456789", "xNome_97=FRIGORIFICO VALE DO RIO VERDE LTDA",
      "xLgr_100=RODOVIA BR 060", "nro_101=KM 388", "xBairro_103=ZONA RURAL", "cMun_104=5218805",
      "xMun_105=RIO VERDE", "cep_106=75901970", "uf_107=GO", "CRT_1573=3",
      "cnpj_112=11222333000181", "ie_114=123456789", "xNome_115=FRIGORIFICO VALE DO RIO VERDE LTDA",
      "xLgr_119=RODOVIA BR 060", "nro_120=KM 388", "xBairro_122=ZONA RURAL", "cMun_123=5218805",
      "xMun_124=RIO VERDE", "CEP_125=75901970", "uf_126=GO", "cPais_127=1058", "xPais_128=BRASIL",
      "cnpj_199=33000167000101", "ie_201=111222333444", "xNome_202=FRIGORIFICO VALE DO RIO VERDE LTDA",
      "xLgr_206=AVENIDA PAULISTA", "nro_207=1000", "xBairro_209=BELA VISTA", "cMun_210=3550308",
      "xMun_211=SAO PAULO", "cep_212=01310100", "uf_213=SP",
      "vTPrest_228=350.00", "vRec_229=350.00",
      "cst_609=00", "vBC_610=350.00", "pICMS_611=12.00", "vICMS_612=42.00",
      "vCarga_671=3000.00", "proPred_271=CARNE BOVINA CONGELADA", "versaoModal_636=4.00",
      "nfat_637=" + nCT, "vOrig_638=350.00", "vLiq_640=350.00", "rntrc_305=12345678",
      "xNome_354=JOAO DA SILVA", "cpf_355=52998224725",
      "CNPJ_471=11222333000181", "xContato_472=SUPORTE KOVRA", "email_473=suporte@kovra.com.br",
      "fone_474=6430001000"} +
          Contingencia(tpEmis, "dhCont_602", "xJust_603") + QStringList{
      "salvarCTe",
      "incluirInfNFe", "chave_156=" + DemoNFeKey("1001"), "salvarInfNFe",
      "incluirInfNFe", "chave_156=" + DemoNFeKey("1002"), "salvarInfNFe",
      "incluirComp", "xNome_231=FRETE PESO", "vComp_232=300.00", "salvarComp",
      "incluirComp", "xNome_231=PEDAGIO", "vComp_232=50.00", "salvarComp",
      "incluirinfQ", "cUnid_274=01", "tpMed_275=PESO BRUTO", "qCarga_276=640.0000", "salvarinfQ",
      "incluirObsCont", "xCampo_89=PLACA", "xTexto_90=ABC1D23", "salvarObsCont",
      "incluirObsCont", "xCampo_89=MOTORISTA", "xTexto_90=JOAO DA SILVA", "salvarObsCont",
  }).join("\r\n");
}

// Makes an authorised invoice without contacting an authority: converts the sample to XML, signs
// it, then wraps it with a fixed approval protocol. The wrapping comes after signing and leaves
// the signed text untouched. The protocol's chNFe is computed from the same number as the invoice,
// so the two halves agree, but nProt is identical for every number.
QString DemoNFeAutorizada(const QString &nNF) {
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(SchemaDir());
  nfe.SetCaminhoCertificado(TTestCertificates::Shared().a1);
  nfe.SetSenhaCertificado(TTestCertificates::Shared().password);
  return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
         nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2(nNF))) +
         "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chNFe>" + DemoNFeKey(nNF) +
         "</chNFe><dhRecbto>2024-03-05T14:10:00-03:00</dhRecbto><nProt>152240000000001</nProt><cStat>100</cStat>"
         "<xMotivo>Autorizado o uso</xMotivo></infProt></protNFe></nfeProc>";
}

// Returns bare entries without a section header, so the caller decides the section; the closing
// line break lets more text follow.
QString QrCodeNfceDemo() {
  return "TokenQrCode=CSC-DEMO-000001\nIdTokenQrCode=000001\n"
         "UrlQrCode=https://nfeweb.sefaz.go.gov.br/nfeweb/sites/nfce/danfeNFCe\n"
         "UrlChave=www.sefaz.go.gov.br/nfce/consulta\n";
}

// The file is written on the first call and later calls return the same path. The static folder
// lasts until the process ends, so the path stays usable after the function returns.
QString ConfiguracaoNfceDemo() {
  static QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("nfceConfig.ini");
  QFile f(arquivo);
  if (!f.exists()) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and will not compile in a
    // function that returns one.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("[NFCe]\n" + QrCodeNfceDemo()).toUtf8());
  }
  return arquivo;
}

namespace {
// Saves the XML where a command-line tool can read it. The counter gives each call a new name,
// verifica-1.xml, then verifica-2.xml, so one check never overwrites another's input. The file
// object closes on return, which flushes the content before the tool starts.
QString Temporario(const QByteArray &xml) {
  static QTemporaryDir pasta;
  static int n = 0;
  const QString file = pasta.filePath(QString("verifica-%1.xml").arg(++n));
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(xml);
  return file;
}
}  // namespace

// Returns xmlsec1's exit code, 0 when the signature verifies, or -1 if the program crashed. idTag
// names the element whose Id attribute the signature refers to; without a DTD, xmlsec1 has to be
// told that the attribute is an identifier. Only the test authority is given as trusted, so
// documents should be signed with a certificate it issued.
int XmlsecVerify(const QByteArray &xml, const QString &idTag) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start("xmlsec1", {"--verify", "--id-attr:Id", idTag, "--trusted-pem", TTestCertificates::Shared().caPem,
                      Temporario(xml)});
  p.waitForFinished(30000);
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// An empty result means the XML fits the schema; otherwise the text is xmllint's own explanation,
// ready for a test message. Merging the channels matters because xmllint reports validation errors
// on standard error. With --nonet, schemas that a schema includes must be available locally.
QString XmllintSchema(const QByteArray &xml, const QString &schema) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start("xmllint", {"--noout", "--nonet", "--schema", SchemaDir() + "/" + schema, Temporario(xml)});
  p.waitForFinished(60000);
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString()
                                                                      : QString::fromUtf8(p.readAll()).trimmed();
}

// Points the program folder variable at a folder holding just an nfeConfig.ini with the schema
// path. Create the object before running code that reads the variable, and keep it alive
// meanwhile. The INI is closed first, so its content is complete by the time the variable leads
// anyone to it.
TProgramaComEsquemas::TProgramaComEsquemas() {
  QFile ini(pasta.filePath("nfeConfig.ini"));
  EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(("[NFe]\nDiretorioEsquemas=" + SchemaDir() + "\n").toUtf8());
  ini.close();
  qputenv("KOVRA_PROGRAM_DIR", pasta.path().toUtf8());
}

// Removes the variable instead of restoring an earlier value. The environment belongs to the whole
// process, so with two overlapping instances, the first one destroyed clears it for the other.
// This body runs before pasta is destroyed, so the variable does not outlive the folder object.
TProgramaComEsquemas::~TProgramaComEsquemas() { qunsetenv("KOVRA_PROGRAM_DIR"); }
