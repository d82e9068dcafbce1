-- The receivable titles of a CT-e; one already received keeps the CT-e from being cancelled.
CREATE TABLE kovra_fis.cte_titulo_receber (
  id_cte_titulo_receber     numeric(10) PRIMARY KEY,
  id_cte                    numeric(10) NOT NULL,
  sequencial_titulo_receber numeric(10) NOT NULL
);
