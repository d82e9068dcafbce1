/*
 * Builds the TX2 text of one demo note from the choices in TNotaTeste, with helpers that name its
 * items and add lines to a finished text. NotaTx2 first runs through the items, writing their
 * blocks to a separate list while it sums the totals in whole cents. It then writes header,
 * parties, totals and transport, and appends the items and the payment last. Amounts become text
 * through Reais, which expects cents of zero or more.
 */
#include "FormFixtures.h"

#include "FiscalFixtures.h"

#include <QStringList>
#include <cmath>

namespace {

// Amounts in cents, so that the totals are the items' sums to the cent.
QString Reais(qint64 centavos) { return QString("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QChar('0')); }

// NotaTx2 reaches these with indexes 0 to 4, so five entries must remain. The long second name
// goes to items 1, 11, 21 and so on, while item 6 takes the first.
const char *const descricoes[] = {
    "PICANHA BOVINA RESFRIADA",
    "ALCATRA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS DE APROXIMADAMENTE DOIS QUILOS E MEIO CADA",
    "COSTELA BOVINA CONGELADA",
    "CONTRA FILE BOVINO RESFRIADO",
    "SEBO BOVINO INDUSTRIAL",
};

}  // namespace

// Adding 1000 keeps the codes equally wide up to item 8999: item 1 is CB1001, which is not the
// beginning of item 10's CB1010.
QString CodigoItem(int item) { return QString("CB%1").arg(1000 + item); }

QString ComLinhas(const QString &tx2, const QString &depoisDe, const QStringList &linhas) {
  QStringList l = tx2.split("\r\n");
  for (int i = 0; i < l.size(); ++i)
    if (l[i].startsWith(depoisDe, Qt::CaseInsensitive)) {
      // Counting on from i + 1 keeps the new lines in the given order. The match is by beginning,
      // so vProd_I1 would also catch vProd_I11; with no match the text comes back unchanged.
      for (int k = 0; k < linhas.size(); ++k) l.insert(i + 1 + k, linhas[k]);
      break;
    }
  return l.join("\r\n");
}

QString NotaTx2(const TNotaTeste &n) {
  const bool nfce = n.mod == "65";
  // The key repeats what the header says: number, model and emission type from n, and also state
  // 52, March 2024, the issuer's CNPJ, series 1 and code 00001234. Changing one of those lines
  // below without the key makes the two disagree, which the engine refuses.
  const QString key = DemoNFeKey(n.nNF, n.tpEmis, n.mod);
  QStringList itens;
  qint64 vBC = 0, vICMS = 0, vBCST = 0, vST = 0, vProd = 0, vIPI = 0;
  const qint64 vFrete = n.frete ? 15000 : 0;
  for (int i = 1; i <= n.itens; ++i) {
    const double q = 10 + (i % 7) * 2.5, u = 18.9 + (i % 5);
    // Rounded to cents once and reused for the totals and taxes. Item 1 is 12.5 x 19.90 = 248.75,
    // held as 24875.
    const qint64 total = std::llround(q * u * 100);
    vProd += total;
    itens << "INCLUIRITEM" << "nItem_H02=" + QString::number(i) << "cProd_I02=" + CodigoItem(i) << "cEAN_I03=SEM GTIN"
          << QString("xProd_I04=%1 %2").arg(descricoes[i % 10 == 1 ? 1 : i % 5 == 1 ? 0 : i % 5]).arg(i) << "NCM_I05=02013000"
          << QString("CFOP_I08=%1").arg(nfce ? "5102" : "6101") << "uCom_I09=KG"
          << "qCom_I10=" + QString::number(q, 'f', 4) << "vUnCom_I10a=" + QString::number(u, 'f', 10)
          << "vProd_I11=" + Reais(total) << "cEANTrib_I12=SEM GTIN" << "uTrib_I13=KG"
          << "qTrib_I14=" + QString::number(q, 'f', 4) << "vUnTrib_I14a=" + QString::number(u, 'f', 10);
    // The first item bears the whole freight, so that the items' freight adds up to vFrete_W08.
    if (i == 1 && vFrete) itens << "vFrete_I15=" + Reais(vFrete);
    itens << "indTot_I17b=1" << "orig_N11=0";
    const qint64 icms = std::llround(total * 0.12);
    vBC += total;
    vICMS += icms;
    itens << "modBC_N13=3" << "vBC_N15=" + Reais(total) << "pICMS_N16=12.0000" << "vICMS_N17=" + Reais(icms);
    if (n.st && i % 3 == 0) {
      // The item's own ICMS is taken off the tax on the raised base. Item 6, worth 497.50, has a
      // base of 646.75 and 109.95 - 59.70 = 50.25 of ST.
      const qint64 baseST = std::llround(total * 1.3), st = std::llround(baseST * 0.17) - icms;
      vBCST += baseST;
      vST += st;
      itens << "CST_N12=10" << "modBCST_N18=4" << "pMVAST_N19=30.0000" << "vBCST_N21=" + Reais(baseST)
            << "pICMSST_N22=17.0000" << "vICMSST_N23=" + Reais(st);
    } else {
      itens << "CST_N12=00";
    }
    if (!nfce) {
      itens << "cEnq_O06=999";
      // Even items are taxed: item 4, worth 458.00, bears 22.90. The others take CST 53, which has
      // no base or value.
      if (n.ipi && i % 2 == 0) {
        const qint64 ipi = std::llround(total * 0.05);
        vIPI += ipi;
        itens << "CST_O09=50" << "vBC_O10=" + Reais(total) << "pIPI_O13=5.0000" << "vIPI_O14=" + Reais(ipi);
      } else {
        itens << "CST_O09=53";
      }
    }
    itens << "CST_Q06=07" << "CST_S06=07";
    // A note of fewer than eight items shows no such text even with the flag set.
    if (n.infAdProd && i % 8 == 0)
      itens << QString("infAdProd_V01=Lote 2024-%1 - validade de 90 dias - conservar de 0 a 4 graus centigrados").arg(i);
    itens << "SALVARITEM";
  }
  const qint64 vNF = vProd + vST + vFrete + vIPI;
  QStringList l{"INCLUIR", "versao_A02=4.00", "ID_A03=NFe" + key, "cUF_B02=52", "cNF_B03=00001234",
                "natOp_B04=VENDA DE PRODUCAO DO ESTABELECIMENTO", "mod_B06=" + n.mod, "serie_B07=1",
                "nNF_B08=" + n.nNF, "dhEmi_B09=2024-03-05T14:07:09-03:00"};
  if (!nfce) l << "dhSaiEnt_B10=2024-03-05T15:30:00-03:00";
  l << "tpNF_B11=1" << QString("idDest_B11a=%1").arg(nfce ? 1 : 2) << "cMunFG_B12=5218805"
    << QString("tpImp_B21=%1").arg(nfce ? 4 : 1) << "tpEmis_B22=" + n.tpEmis << "cDV_B23=" + key.right(1)
    << "tpAmb_B24=2" << "finNFe_B25=1" << QString("indFinal_B25a=%1").arg(nfce ? 1 : 0)
    << QString("indPres_B25b=%1").arg(nfce ? 1 : 9) << "procEmi_B26=0" << "verProc_B27=KOVRA 1.0";
  // The contingency date and reason go together and are left out in emission type 1.
  if (n.tpEmis != "1")
    l << "dhCont_B28=2024-03-05T14:00:00-03:00" << "xJust_B29=Falha de comunicacao com a Sefaz autorizadora";
  l << "CNPJ_C02=11222333000181" << "xNome_C03=FRIGORIFICO VALE DO RIO VERDE LTDA" << "xFant_C04=FRIGOVALE"
    << "xLgr_C06=RODOVIA BR 060" << "nro_C07=KM 388" << "xBairro_C09=ZONA RURAL" << "cMun_C10=5218805"
    << "xMun_C11=RIO VERDE" << "UF_C12=GO" << "CEP_C13=75901970" << "cPais_C14=1058" << "xPais_C15=BRASIL"
    << "fone_C16=6436201000" << "IE_C17=123456789" << "CRT_C21=3";
  if (!nfce)
    l << "CNPJ_E02=33000167000101" << "xNome_E04=" + n.destinatario << "xLgr_E06=AVENIDA PAULISTA" << "nro_E07=1000"
      << "xCpl_E08=CONJUNTO 12" << "xBairro_E09=BELA VISTA" << "cMun_E10=3550308" << "xMun_E11=SAO PAULO"
      << "UF_E12=SP" << "CEP_E13=01310100" << "cPais_E14=1058" << "xPais_E15=BRASIL" << "fone_E16=1132851000"
      << "indIEDest_E16a=1" << "IE_E17=111222333444";
  else if (!n.cpfConsumidor.isEmpty())
    l << "CPF_E03=" + n.cpfConsumidor << "indIEDest_E16a=9";
  l << "vBC_W03=" + Reais(vBC) << "vICMS_W04=" + Reais(vICMS) << "vICMSDeson_W04a=0.00" << "vFCP_W04h=0.00"
    << "vBCST_W05=" + Reais(vBCST) << "vST_W06=" + Reais(vST) << "vFCPST_W06a=0.00" << "vFCPSTRet_W06b=0.00"
    << "vProd_W07=" + Reais(vProd) << "vFrete_W08=" + Reais(vFrete) << "vSeg_W09=0.00" << "vDesc_W10=0.00"
    << "vII_W11=0.00" << "vIPI_W12=" + Reais(vIPI) << "vIPIDevol_W12a=0.00" << "vPIS_W13=0.00"
    << "vCOFINS_W14=0.00" << "vOutro_W15=0.00" << "vNF_W16=" + Reais(vNF) << "vTotTrib_W16a=0.00";
  if (nfce) {
    l << "modFrete_X02=9";
  } else {
    l << QString("modFrete_X02=%1").arg(n.frete ? 1 : 0) << "CNPJ_X04=44555666000181"
      << "xNome_X06=" + n.transportadora << "IE_X07=104556677" << "xEnder_X08=RUA DAS PALMEIRAS, 500"
      << "xMun_X09=GOIANIA" << "UF_X10=GO";
    if (n.frete) l << "placa_X19=QRS4T56" << "UF_X20=GO" << "RNTC_X21=12345678";
    l << QString("qVol_X27=%1").arg(n.itens) << "esp_X28=CAIXA" << "marca_X29=FRIGOVALE"
      << QString("nVol_X30=1 A %1").arg(n.itens) << QString("pesoL_X31=%1.500").arg(n.itens * 12)
      << QString("pesoB_X32=%1.750").arg(n.itens * 13);
  }
  if (!n.infCpl.isEmpty()) l << "infCpl_Z03=" + n.infCpl;
  if (nfce) {
    // Cash paid is the next multiple of 10.00 above the total, so there is change even on a round
    // total: 562.25 is paid with 570.00, change 7.75.
    const qint64 pago = (vNF / 1000 + 1) * 1000;
    l << "vTroco_YA09=" + Reais(pago - vNF);
    l << itens << "INCLUIRPARTE=YA" << "tPag_YA02=01" << "vPag_YA03=" + Reais(pago) << "SALVARPARTE=YA";
  } else {
    if (n.duplicatas > 0) {
      l << "INCLUIRCOBRANCA" << "nFat_Y03=" + n.nNF << "vOrig_Y04=" + Reais(vNF) << "vDesc_Y05=0.00"
        << "vLiq_Y06=" + Reais(vNF) << "SALVARCOBRANCA";
      for (int d = 1; d <= n.duplicatas; ++d) {
        // The last instalment takes the cents left by the division, so the parts add up to the
        // total: 562.25 in three gives 187.41, 187.41 and 187.43. The due month is 3 + d, so nine
        // instalments are the most that fit the year.
        const qint64 parte = vNF / n.duplicatas + (d == n.duplicatas ? vNF % n.duplicatas : 0);
        l << "INCLUIRCOBRANCA" << QString("nDup_Y08=%1").arg(d, 3, 10, QChar('0'))
          << QString("dVenc_Y09=2024-%1-05").arg(3 + d, 2, 10, QChar('0')) << "vDup_Y10=" + Reais(parte)
          << "SALVARCOBRANCA";
      }
    }
    l << itens << "INCLUIRPARTE=YA" << QString("tPag_YA02=%1").arg(n.duplicatas ? 15 : 90)
      << "vPag_YA03=" + Reais(n.duplicatas ? vNF : 0) << "SALVARPARTE=YA";
  }
  l << "SALVAR";
  return l.join("\r\n");
}
