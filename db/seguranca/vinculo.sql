-- The database link MASTER (db/link.sh) carries the transfer of shipped goods between orders
-- and nothing else.

-- What the transfer runs across it: the master's replication mode, the recount of an order
-- item and of a box's receiving consistency, the virtual-composition check, the box ids.
INSERT INTO oracle.link_routine (link, routine) VALUES
  ('master', 'kovra."pkg_rpl.enable_replication_mode"'),
  ('master', 'kovra."pkg_rpl.disable_replication_mode"'),
  ('master', 'kovra_ven."pkg_item_pedido_lote.atualiza_item_pedido"'),
  ('master', 'kovra_ven."pkg_item_pedido_lote.atualiza_consist_item_recepcao"'),
  ('master', 'kovra_mat.composicao_virtual'),
  ('master', 'kovra_ven.sq_item_pedido_lote');

-- On the master the link's login works through kovra_transferencia (db/roles.sql): the
-- orders, items, products and customers' names the transfer reads, the boxes it moves, the
-- items and receiving consistency it recounts, its replication-mode record and box ids.
-- Every database loaded from db/ carries these rights, so any of them may play the master.
GRANT USAGE ON SCHEMA kovra, kovra_ven, kovra_fin, kovra_mat, kovra_pcp TO kovra_transferencia;
GRANT SELECT ON kovra_ven.pedido, kovra_ven.produto, kovra_ven.composicao, kovra_ven.grupo_produto,
  kovra_ven.categoria_pedido, kovra_pcp.lote_entrada, kovra_pcp.item_tabela_pcp TO kovra_transferencia;
GRANT SELECT (codigo_cliente, razao_social) ON kovra_fin.cliente TO kovra_transferencia;
GRANT SELECT, UPDATE ON kovra_ven.item_pedido TO kovra_transferencia;
GRANT SELECT, INSERT, UPDATE, DELETE ON kovra_ven.item_pedido_lote, kovra_ven.consistencia_item_recepcao
  TO kovra_transferencia;
GRANT INSERT ON kovra.pkg_rpl_chamada TO kovra_transferencia;
GRANT USAGE ON SEQUENCE kovra_ven.sq_item_pedido_lote TO kovra_transferencia;

-- Rows written on the other side carry the name of the clerk who writes them: a column that
-- records the writing user takes the session's own user (Oracle's USER) or nothing.
CREATE OR REPLACE FUNCTION kovra.nome_proprio_no_vinculo() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  c text;
  v text;
  antes jsonb;
  depois jsonb := to_jsonb(NEW);
BEGIN
  IF NOT kovra.regras_valem() THEN RETURN NEW; END IF;
  IF TG_OP = 'UPDATE' THEN antes := to_jsonb(OLD); END IF;
  FOREACH c IN ARRAY TG_ARGV LOOP
    v := nullif(trim(depois ->> c), '');
    IF v IS NOT NULL AND (antes IS NULL OR v IS DISTINCT FROM trim(antes ->> c)) AND upper(v) <> upper(session_user) THEN
      RAISE EXCEPTION 'Regra do nome próprio: "%".%.% leva o nome de quem grava, %.', TG_TABLE_SCHEMA, TG_TABLE_NAME, c,
        upper(session_user) USING ERRCODE = '42501';
    END IF;
  END LOOP;
  RETURN NEW;
END $$;

-- Gives every table imported through the link that has such columns the trigger above.
CREATE OR REPLACE FUNCTION kovra.protege_vinculo(p_link text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT c.oid::regclass tabela, array_agg(a.attname::text ORDER BY a.attnum) colunas
             FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
             JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
            WHERE c.relkind = 'f' AND n.nspname LIKE '%@' || lower(p_link)
              AND a.attname ~ '^usuario(_(criacao|alteracao|transferencia|transmissao|cancelamento|encerramento|fechamento|abertura|liberacao))?$'
            GROUP BY c.oid LOOP
    EXECUTE format('DROP TRIGGER IF EXISTS nome_proprio ON %s', t.tabela);
    EXECUTE format('CREATE TRIGGER nome_proprio BEFORE INSERT OR UPDATE ON %s FOR EACH ROW '
                   'EXECUTE FUNCTION kovra.nome_proprio_no_vinculo(%s)',
                   t.tabela, (SELECT string_agg(quote_literal(x), ', ') FROM unnest(t.colunas) x));
  END LOOP;
END $$;
REVOKE ALL ON FUNCTION kovra.protege_vinculo(text) FROM PUBLIC;

-- The traceability document of boxes whose raw material came from the master reads, through
-- the link, the slaughter side of the master: read only, and of the entities only the name
-- and tax number (the plants are read from the local company register).
GRANT USAGE ON SCHEMA kovra_pec TO kovra_transferencia;
GRANT SELECT ON kovra_pec.registro_abate, kovra_pec.carcaca_pesagem, kovra_pec.qualidade_carcaca,
  kovra_pec.lote_abate, kovra_pec.ordem_compra_gado, kovra_pec.propriedade_rural, kovra_pec.nota_fiscal_produtor,
  kovra_pec.recepcao_gado, kovra_pec.item_recepcao_gado, kovra_pec.gta, kovra_pec.especie_gado,
  kovra_pec.grupo_especie, kovra_fin.cep, kovra_fin.cidade TO kovra_transferencia;
GRANT SELECT (id_entidade, razao_social, cpf_cnpj) ON kovra_ven.entidade TO kovra_transferencia;
