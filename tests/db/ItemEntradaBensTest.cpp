// An incoming item's assets as the database makes them when the item is stored: an item on a
// note of new assets that carries any asset data gets one asset a unit, on insert and on
// update alike; an item without asset data, or on a note that makes no assets, gets none.
#include "ClerkSession.h"

#include <gtest/gtest.h>

namespace {

// The demo's six saws (note 121005, new assets; note 121007 repairs a registered asset), copied
// as a new item with the case's asset data, the rest of the row as the demo's.
void NovoItem(const Session &s, int item, int nota, const QString &dados) {
  s.Exec("CREATE TEMP TABLE novo AS SELECT * FROM kovra_mat.item_entrada WHERE sequencial_item_entrada = 121005");
  s.Exec(QString("UPDATE novo SET sequencial_item_entrada = %1, sequencial_nota_entrada = %2, quantidade_und = 2.5")
             .arg(item)
             .arg(nota) +
         (dados.isEmpty() ? QString() : ", " + dados));
  s.Exec("INSERT INTO kovra_mat.item_entrada SELECT * FROM novo");
  s.Exec("DROP TABLE novo");
}

QString Bens(const Session &s, int item) {
  return s.Text(QString("SELECT concat_ws('|', count(b.*), min(i.codigo_bem_inicial)) FROM kovra_mat.item_entrada i "
                        "LEFT JOIN kovra_fis.bem b USING (sequencial_item_entrada) WHERE i.sequencial_item_entrada = %1")
                    .arg(item));
}

}  // namespace

TEST(ItemEntradaBens, AnItemCarryingAssetDataGetsItsAssetsOnInsertAndOnUpdateAndOneWithoutGetsNone) {
  TestDatabase db;
  Session s(db.ConnectAdmin());
  const QString livre = s.Text("SELECT kovra_fis.proximo_codigo_bem()");
  struct Caso {
    const char *dados;
    int nota;
    bool bens;
  };
  const Caso casos[] = {
      {"", 121005, false},
      {"descricao_bem = '   '", 121005, false},
      {"gerar_ciap_bem = 0", 121005, false},
      {"descricao_bem = 'SERRA'", 121005, true},
      {"id_categoria_bem = 121001", 121005, true},
      {"codigo_marca_bem = 121001", 121005, true},
      {"codigo_modelo_bem = 1", 121005, true},
      {"gerar_ciap_bem = 1", 121005, true},
      {"descricao_bem = 'SERRA'", 121007, false},  // a repair makes no asset
  };
  int item = 990000;
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(c.dados) + " on note " + std::to_string(c.nota));
    // inserted with the data
    NovoItem(s, ++item, c.nota, c.dados);
    const QString inserido = Bens(s, item);
    // inserted without, then given the data; then saved again as a spread saves its unit cost
    NovoItem(s, ++item, c.nota, "");
    EXPECT_EQ(Bens(s, item), "0");
    if (*c.dados) s.Exec(QString("UPDATE kovra_mat.item_entrada SET %1 WHERE sequencial_item_entrada = %2").arg(c.dados).arg(item));
    const QString atualizado = Bens(s, item);
    s.Exec(QString("UPDATE kovra_mat.item_entrada SET valor_unitario = valor_unitario + 1, codigo_bem_inicial = '1' "
                   "WHERE sequencial_item_entrada = %1").arg(item));
    if (c.bens) {
      // three assets for 2.5 units, the first at the free code; the code stays their first one
      const QString primeiro = s.Text(QString("SELECT min(codigo_bem::numeric) FROM kovra_fis.bem WHERE sequencial_item_entrada = %1").arg(item - 1));
      EXPECT_EQ(inserido, "3|" + primeiro);
      EXPECT_EQ(atualizado.section('|', 0, 0), "3");
      EXPECT_EQ(Bens(s, item), atualizado);
    } else {
      EXPECT_EQ(inserido, "0");
      EXPECT_EQ(atualizado, "0");
      EXPECT_EQ(Bens(s, item), "0|1");
    }
  }
  EXPECT_NE(s.Text("SELECT kovra_fis.proximo_codigo_bem()"), livre);
}
