/*
 * Makes two inputs on the spot: a throwaway certificate that openssl writes into a temporary
 * directory, and a note's text built from a number and an item count. The key, header totals,
 * items and payment come from separate literals that must agree, so a changed amount or key field
 * has to be changed in each place.
 */
#pragma once
// Notes of the demo company for the benchmarks, as the TX2 builders write them.
#include "AccessKey.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A self-signed A1 certificate of the benchmarks (password "bench"): file is its PKCS#12,
// pem the certificate alone, its own authority.
struct TBenchCertificate {
  QTemporaryDir dir;
  // Both paths are built from dir, which therefore stays declared first; the files go when its
  // QTemporaryDir is destroyed.
  QString file = dir.path() + "/a1.pfx", pem = dir.path() + "/c.pem";
  TBenchCertificate() {
    QProcess p;
    // The command names its files relatively, so this puts them where file and pem point.
    p.setWorkingDirectory(dir.path());
    p.start("sh", {"-c", "openssl req -x509 -newkey rsa:2048 -nodes -keyout k.pem -out c.pem -days 2 -subj /CN=bench "
                         "2>/dev/null && openssl pkcs12 -export -inkey k.pem -in c.pem -out a1.pfx -passout pass:bench"});
    p.waitForFinished(60000);
  }
};

// A note of the demo company with `items` items of 150 kg at 5.00, as the TX2 builders write it.
inline QString BenchNFeTx2(int number, int items = 2) {
  // Scales a one-item amount in centavos by the item count, in integers: v(1238) with 2 items
  // gives 2476, written 24.76. The product must fit an int, which for 75000 allows 28633 items.
  auto v = [items](int centavos) { return QString("%1.%2").arg(centavos * items / 100).arg(centavos * items % 100, 2, 10, QChar('0')); };
  // 43 digits while number has at most nine (7 becomes 000000007); the literals repeat the state,
  // month, CNPJ, model, series, emission type and cNF written below.
  const QString first = "5224031122233300018155001" + QString::number(number).rightJustified(9, '0') + "1" + "00001234";
  const QString key = first + QString::number(AccessKeyCheckDigit(first));
  QStringList lines = {
      "INCLUIR", "versao_A02=4.00", "ID_A03=NFe" + key, "cUF_B02=52", "cNF_B03=00001234", "natOp_B04=VENDA",
      "mod_B06=55", "serie_B07=1", "nNF_B08=" + QString::number(number), "dhEmi_B09=2024-03-05T14:07:09-03:00",
      "tpNF_B11=1", "idDest_B11a=2", "cMunFG_B12=5218805", "tpImp_B21=1", "tpEmis_B22=1", "cDV_B23=" + key.right(1),
      "tpAmb_B24=2", "finNFe_B25=1", "indFinal_B25a=0", "indPres_B25b=9", "procEmi_B26=0", "verProc_B27=KOVRA",
      "CNPJ_C02=11222333000181", "xNome_C03=FRIGORIFICO VALE DO RIO VERDE LTDA", "xLgr_C06=RODOVIA BR 060",
      "nro_C07=KM 388", "xBairro_C09=ZONA RURAL", "cMun_C10=5218805", "xMun_C11=RIO VERDE", "UF_C12=GO", "CEP_C13=75901970",
      "IE_C17=123456789", "CRT_C21=3", "CNPJ_E02=33000167000101", "xNome_E04=CLIENTE", "xLgr_E06=AVENIDA PAULISTA",
      "nro_E07=1000", "xBairro_E09=BELA VISTA", "cMun_E10=3550308", "xMun_E11=SAO PAULO", "UF_E12=SP",
      "indIEDest_E16a=1", "IE_E17=111222333444", "vBC_W03=" + v(75000), "vICMS_W04=" + v(9000), "vICMSDeson_W04a=0.00",
      "vFCP_W04h=0.00", "vBCST_W05=0.00", "vST_W06=0.00", "vFCPST_W06a=0.00", "vFCPSTRet_W06b=0.00",
      "vProd_W07=" + v(75000), "vFrete_W08=0.00", "vSeg_W09=0.00", "vDesc_W10=0.00", "vII_W11=0.00", "vIPI_W12=0.00",
      "vIPIDevol_W12a=0.00", "vPIS_W13=" + v(1238), "vCOFINS_W14=" + v(5700), "vOutro_W15=0.00", "vNF_W16=" + v(75000),
      "modFrete_X02=0"};
  // Each item carries the amounts v scales above: 150 x 5.00 = 750.00, 12% of it 90.00, 1.65%
  // 12.375 rounded to 12.38, 7.6% 57.00.
  for (int item = 1; item <= items; ++item)
    lines << "INCLUIRITEM" << "nItem_H02=" + QString::number(item) << "cProd_I02=100" + QString::number(item)
          << "cEAN_I03=SEM GTIN" << "xProd_I04=CARNE BOVINA CONGELADA" << "NCM_I05=02023000" << "CFOP_I08=6101"
          << "uCom_I09=KG" << "qCom_I10=150.0000" << "vUnCom_I10a=5.0000000000" << "vProd_I11=750.00"
          << "cEANTrib_I12=SEM GTIN" << "uTrib_I13=KG" << "qTrib_I14=150.0000" << "vUnTrib_I14a=5.0000000000"
          << "indTot_I17b=1" << "orig_N11=0" << "CST_N12=00" << "modBC_N13=3" << "vBC_N15=750.00"
          << "pICMS_N16=12.0000" << "vICMS_N17=90.00" << "CST_Q06=01" << "vBC_Q07=750.00" << "pPIS_Q08=1.6500"
          << "vPIS_Q09=12.38" << "CST_S06=01" << "vBC_S07=750.00" << "pCOFINS_S08=7.6000" << "vCOFINS_S11=57.00"
          << "SALVARITEM";
  lines << "INCLUIRPARTE=YA" << "tPag_YA02=15" << "vPag_YA03=" + v(75000) << "SALVARPARTE=YA" << "SALVAR";
  return lines.join("\n");
}
