/*
 * Assembles SQL text for the road section, with each column's alias naming the layout field it
 * fills. One builder serves the main vehicle and the trailers, since the view repeats the same
 * columns under the prefixes veiculo1_ to veiculo4_. Nothing is executed here; the caller binds
 * :id_mdfe and opens the statements.
 */
#include "U_eDoc_RodoviarioMDFe.h"

#include <QStringList>

namespace {

QString Digitos(const QString &coluna) { return "kovra.so_numero(" + coluna + ")"; }

// A vehicle of the manifest: its fields, the owner's only when it belongs to someone else.
QString Veiculo(int n, const QStringList &campos, const QStringList &dono, const QStringList &fim) {
  // For n = 2 the prefix is v.veiculo2_, so the plate column becomes v.veiculo2_placa.
  const QString v = "v.veiculo" + QString::number(n) + "_";
  // This opens a case that each owner column closes with its own "end". There is no else, so the
  // company's own vehicle gives null in all seven owner columns.
  const QString outro = "case when nvl(" + v + "outro_proprietario, 0) <> 0 then ";
  QStringList c{"to_char(" + v + "codigo) " + campos[0],
                v + "placa " + campos[1],
                "to_char(" + v + "tara) " + campos[2],
                "to_char(" + v + "capacidade_kg) " + campos[3],
                "to_char(" + v + "capacidade_m3) " + campos[4],
                outro + "case when " + v + "proprietario_tipo = 'F' then " + Digitos(v + "proprietario_documento") +
                    " end end " + dono[0],
                outro + "case when " + v + "proprietario_tipo = 'J' then " + Digitos(v + "proprietario_documento") +
                    " end end " + dono[1],
                outro + "lpad(" + Digitos(v + "proprietario_rntrc") + ", 8, '0') end " + dono[2],
                outro + v + "proprietario_nome end " + dono[3],
                outro + v + "proprietario_ie end " + dono[4],
                outro + v + "proprietario_uf end " + dono[5],
                outro + "'2' end " + dono[6]};
  // Only the main vehicle passes three names in fim, so only it gets tipo_rodado. The body type
  // takes the name before the last: index 1 of three (tpCar_rodo_35) or index 0 of two
  // (tpCar_rodo_43).
  if (fim.size() == 3) c << v + "tipo_rodado " + fim[0];
  c << v + "tipo_carroceria " + fim[fim.size() - 2] << v + "uf " + fim.last();
  return c.join(", ");
}

}  // namespace

QString SQLRodoMDFe(const QString &NT2021001) {
  // lpad restores leading zeros, so 1234567 becomes 01234567. NT2021001 is spliced into the text
  // as it comes; with 0 the combination column is null.
  return "select lpad(" + Digitos("v.rntrc") + ", 8, '0') RNTRC_rodo_2, " +
         Veiculo(
             1, {"cInt_rodo_5", "placa_rodo_6", "tara_rodo_7", "capKG_rodo_8", "capM3_rodo_9"},
             {"CPF_rodo_28", "CNPJ_rodo_29", "RNTRC_rodo_11", "xNome_rodo_30", "IE_rodo_31", "UF_rodo_32", "tpProp_33"},
             {"tpRod_rodo_34", "tpCar_rodo_35", "UF_rodo_36"}) +
         ", case when " + NT2021001 +
         " = 1 then (select lpad(to_char(max(combinacao_veicular)), 2, '0')"
         " from kovra_fis.mdfe_vale_pedagio where id_mdfe = :id_mdfe) end CATEGCOMBVEIC_RODO_213, v.id_mdfe"
         " from kovra_fis.v_mdfe v where v.id_mdfe = :id_mdfe";
}

QString SQLReboquesMDFe() {
  QStringList r;
  // Each trailer slot is a row of its own, and a slot without a vehicle code gives no row. The
  // aliases and their order must match in all three selects for the union.
  for (int n = 2; n <= 4; ++n)
    r << "select " +
             Veiculo(n, {"cInt_rodo_16", "placa_rodo_17", "tara_rodo_18", "capKG_rodo_19", "capM3_rodo_20"},
                     {"CPF_rodo_37", "CNPJ_rodo_38", "RNTRC_rodo_22", "xNome_rodo_39", "IE_rodo_40", "UF_rodo_41",
                      "tpProp_42"},
                     {"tpCar_rodo_43", "UF_rodo_44"}) +
             ", " + QString::number(n) + " ordem from kovra_fis.v_mdfe v where v.id_mdfe = :id_mdfe and v.veiculo" +
             QString::number(n) + "_codigo is not null";
  // A union all promises no order, so the slot number carried as ordem sorts the trailers.
  return r.join(" union all ") + " order by ordem";
}

const char *const SQLCIOTMDFe =
    "select lpad(kovra.so_numero(registro_ciot), 12, '0') CIOT_rodo_3, kovra.so_numero(cnpj) CNPJ_rodo_161, "
    "id_mdfe_ciot"
    " from kovra_fis.mdfe_ciot where id_mdfe = :id_mdfe and registro_ciot is not null and cnpj is not null"
    " order by id_mdfe_ciot";
const char *const SQLCondutorMDFe =
    "select nome xNome_rodo_13, kovra.so_numero(cpf) CPF_rodo_14, id_mdfe_motorista from kovra_fis.mdfe_motorista"
    " where id_mdfe = :id_mdfe order by id_mdfe_motorista";
const char *const SQLLacresMDFe =
    "select numero_lacre nLacre_77, id_mdfe_lacre from kovra_fis.mdfe_lacre where id_mdfe = :id_mdfe order by "
    "id_mdfe_lacre";
