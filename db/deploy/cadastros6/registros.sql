-- The host's registers of the master rows the clerks' role only reads: suppliers, price
-- tables and their prices, employees and their rights, the companies' NF-e parameters
-- (the certificate's password among them, stored encrypted), state registrations and NF-e series. They
-- are kept by the role kovra_cadastro, which an office gives to whoever keeps them (the demo's
-- owner login kovra holds it); no clerk gives himself a right or a price.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'kovra_cadastro') THEN
    CREATE ROLE kovra_cadastro NOLOGIN;
  END IF;
END $$;
GRANT INSERT, UPDATE, DELETE
  ON kovra_mat.fornecedor, kovra_ven.tabela_preco, kovra_ven.item_preco, kovra_ven.tipo_tabela, kovra_rh.funcionario
  TO kovra_cadastro;
GRANT INSERT, UPDATE ON kovra_nfe.parametros TO kovra_cadastro;
GRANT UPDATE (inscricao_estadual) ON kovra_fis.empresa TO kovra_cadastro;
-- the series a company's NF-e are numbered in
GRANT INSERT (codigo_empresa, serie_nfe), UPDATE (serie_nfe) ON kovra_ven.parametros TO kovra_cadastro;
-- what it writes of a secret the table's trigger stores encrypted: it may encrypt, never decrypt
GRANT EXECUTE ON FUNCTION kovra.cifra_segredo(text, text) TO kovra_cadastro;

-- Whether a secret is saved, for a register's list: never its value (read as kovra.segredo
-- reads it, with its checks).
CREATE OR REPLACE FUNCTION kovra.segredo_gravado(p_segredo varchar, p_chave numeric) RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE WHEN coalesce(kovra.segredo(p_segredo, p_chave), '') = '' THEN 0 ELSE 1 END
$$;
REVOKE ALL ON FUNCTION kovra.segredo_gravado(varchar, numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra.segredo_gravado(varchar, numeric) TO kovra_user;

\ir ../../schemas/kovra_fis/ncm_oficial.sql
GRANT SELECT ON kovra_fis.ncm_oficial TO kovra_user;
-- The codes of the chapters a meat-packing plant buys and sells (live animals, meats and
-- offal, meat preparations, boxes, fuel, soap), as the table of the Common External Tariff in
-- force from 1 April 2022 lists them.
INSERT INTO kovra_fis.ncm_oficial (codigo_ncm, descricao, vigencia, fonte)
SELECT c, d, DATE '2022-04-01', 'Tabela NCM da TEC, Resolução Gecex nº 272/2021' FROM (VALUES
  ('01022110', 'Bovinos domésticos reprodutores de raça pura, prenhes ou com cria ao pé'),
  ('01022190', 'Outros bovinos domésticos reprodutores de raça pura'),
  ('01022911', 'Outros bovinos domésticos para reprodução, prenhes ou com cria ao pé'),
  ('01022919', 'Outros bovinos domésticos para reprodução'),
  ('01022990', 'Outros bovinos domésticos vivos'),
  ('02011000', 'Carcaças e meias-carcaças de bovino, frescas ou refrigeradas'),
  ('02012010', 'Quartos dianteiros não desossados de bovino, frescos ou refrigerados'),
  ('02012020', 'Quartos traseiros não desossados de bovino, frescos ou refrigerados'),
  ('02012090', 'Outras peças não desossadas de bovino, frescas ou refrigeradas'),
  ('02013000', 'Carnes desossadas de bovino, frescas ou refrigeradas'),
  ('02021000', 'Carcaças e meias-carcaças de bovino, congeladas'),
  ('02022010', 'Quartos dianteiros não desossados de bovino, congelados'),
  ('02022020', 'Quartos traseiros não desossados de bovino, congelados'),
  ('02022090', 'Outras peças não desossadas de bovino, congeladas'),
  ('02023000', 'Carnes desossadas de bovino, congeladas'),
  ('02031100', 'Carcaças e meias-carcaças de suíno, frescas ou refrigeradas'),
  ('02031200', 'Pernas, pás e respectivos pedaços, não desossados, de suíno, frescos ou refrigerados'),
  ('02031900', 'Outras carnes de suíno, frescas ou refrigeradas'),
  ('02032100', 'Carcaças e meias-carcaças de suíno, congeladas'),
  ('02032200', 'Pernas, pás e respectivos pedaços, não desossados, de suíno, congelados'),
  ('02032900', 'Outras carnes de suíno, congeladas'),
  ('02041000', 'Carcaças e meias-carcaças de cordeiro, frescas ou refrigeradas'),
  ('02042100', 'Carcaças e meias-carcaças de ovino, frescas ou refrigeradas'),
  ('02042200', 'Outras peças não desossadas de ovino, frescas ou refrigeradas'),
  ('02042300', 'Peças desossadas de ovino, frescas ou refrigeradas'),
  ('02050000', 'Carnes de animais das espécies cavalar, asinina e muar, frescas, refrigeradas ou congeladas'),
  ('02061000', 'Miudezas comestíveis de bovino, frescas ou refrigeradas'),
  ('02062100', 'Línguas de bovino, congeladas'),
  ('02062200', 'Fígados de bovino, congelados'),
  ('02062910', 'Rabos de bovino, congelados'),
  ('02062990', 'Outras miudezas comestíveis de bovino, congeladas'),
  ('02063000', 'Miudezas comestíveis de suíno, frescas ou refrigeradas'),
  ('02064100', 'Fígados de suíno, congelados'),
  ('02064900', 'Outras miudezas comestíveis de suíno, congeladas'),
  ('02068000', 'Outras miudezas comestíveis, frescas ou refrigeradas'),
  ('02069000', 'Outras miudezas comestíveis, congeladas'),
  ('02071100', 'Carnes de galos e galinhas, não cortadas em pedaços, frescas ou refrigeradas'),
  ('02071200', 'Carnes de galos e galinhas, não cortadas em pedaços, congeladas'),
  ('02071300', 'Pedaços e miudezas de galos e galinhas, frescos ou refrigerados'),
  ('02071400', 'Pedaços e miudezas de galos e galinhas, congelados'),
  ('02102000', 'Carnes da espécie bovina, salgadas ou em salmoura, secas ou defumadas'),
  ('16010000', 'Enchidos e produtos semelhantes, de carne, de miudezas ou de sangue'),
  ('16025000', 'Outras preparações e conservas de carne da espécie bovina'),
  ('27101921', 'Gasóleo (óleo diesel)'),
  ('34011190', 'Outros sabões de toucador'),
  ('48191000', 'Caixas de papel ou cartão canelados')) AS n (c, d);

-- Demo logins and rows, only in a database made with the demo (kovra-db create --demo, the
-- checkout's template); the script is the demo's own (db/demo/, the package kovra-demo).
\if :{?demo}
\ir ../../demo/deploy/cadastros6/registros.sql
\endif
