-- A large plant's year of rows over the demo's, in a copy of the demo database:
--   psql -v dias=365 -v itens=1 -f bench/volume/volume.sql kovra_volume_1y
-- a day: 300 outbound notes (their NF-e and order, 20 items each when itens=1; the orders' 20
-- items alone when itens=2, the notes' items of five years would fill a shared disk), 100 load
-- lists of three orders each, 400 receivable and 200 payable titles, 150 incoming invoices.
-- The rows above a copy (its order, its load list, its note) are copies of the same day; the
-- titles due more than three months ago are settled, as a plant's are; the NF-e in contingency
-- older than two days are authorised, as a plant's are.
\set ON_ERROR_STOP on
\ir cresce.sql
SET synchronous_commit = off;
SELECT set_config('volume.dias', :'dias', false), set_config('volume.itens', :'itens', false);

DO $$
#variable_conflict use_column
DECLARE
  dias int := current_setting('volume.dias')::int;
  itens int := current_setting('volume.itens')::int;
  notas bigint := 300 * dias;
  romaneio numeric; pedido numeric; nota_fiscal numeric; nota_saida numeric; item_pedido numeric;
  maior numeric;
  -- a plant settles its titles: a copy due more than three months ago is settled on its due date
  baixa text := 'CASE WHEN s.data_baixa IS NULL AND s.data_vencimento + d < current_date - 90 '
                'THEN s.data_vencimento + d ELSE s.data_baixa + d END';
  -- a plant sends its contingency notes within a day or two: only the copies of the last two
  -- days stay awaiting authorisation, the older ones are authorised
  contingencia text := 'CASE WHEN s.situacao = ''P'' AND s.forma_emissao IN (2, 3, 4, 5) '
                       'AND (s.data_emissao + d)::date < current_date - 1 THEN ''A'' ELSE s.situacao END';
BEGIN
  IF dias = 0 THEN RETURN; END IF;
  romaneio := bench_volume.cresce('kovra_ven.romaneio', 'sequencial_romaneio', 'data_emissao', 100 * dias, 100,
                                  '{"sequencial_romaneio_mestre": "NULL"}');
  SELECT coalesce(max(numero_pedido), 0) INTO maior FROM kovra_ven.pedido;
  pedido := bench_volume.cresce('kovra_ven.pedido', 'sequencial_pedido', 'data_emissao', notas, 300,
    jsonb_build_object('sequencial_romaneio', format('%s + (g - 1) / 3 + 1', romaneio),
                       'numero_pedido', format('%s + g', maior)));
  SELECT coalesce(max(n.numero), 0) INTO maior FROM kovra_nfe.nota_fiscal n;
  nota_fiscal := bench_volume.cresce('kovra_nfe.nota_fiscal', 'id_nota_fiscal', 'data_emissao', notas, 300,
    jsonb_build_object('numero', format('%s + g', maior),
                       'chave_acesso', 'CASE WHEN s.chave_acesso IS NULL THEN NULL ELSE lpad(k::text, 44, ''9'') END',
                       'situacao', contingencia));
  SELECT coalesce(max(nota_saida), 0) INTO maior FROM kovra_mat.nota_saida;
  nota_saida := bench_volume.cresce('kovra_mat.nota_saida', 'sequencial_nota_saida', 'data_emissao', notas, 300,
    jsonb_build_object('nota_saida', format('%s + g', maior),
                       'id_nota_fiscal', format('%s + g', nota_fiscal),
                       'sequencial_pedido', format('%s + g', pedido),
                       'sequencial_pedido_faturado', format('CASE WHEN s.sequencial_pedido_faturado IS NULL THEN NULL ELSE %s + g END', pedido),
                       'sequencial_romaneio', format('%s + (g - 1) / 3 + 1', romaneio)));
  IF itens >= 1 THEN
    item_pedido := bench_volume.cresce('kovra_ven.item_pedido', 'sequencial_item_pedido', NULL,
      20 * notas, 6000, jsonb_build_object('sequencial_pedido', format('%s + (g - 1) / 20 + 1', pedido)));
  END IF;
  IF itens = 1 THEN
    PERFORM bench_volume.cresce('kovra_ven.item_saida_produto', 'id_item_saida_produto', NULL,
      20 * notas, 6000, jsonb_build_object('sequencial_nota_saida', format('%s + (g - 1) / 20 + 1', nota_saida),
                                           'sequencial_item_pedido', format('%s + g', item_pedido)));
  END IF;
  -- four titles for three notes
  PERFORM bench_volume.cresce('kovra_fin.titulo_receber', 'sequencial_titulo_receber', 'data_emissao', 400 * dias, 400,
    jsonb_build_object('numero_titulo', 'k::text || ''-'' || coalesce(s.parcela, 1)',
                       'sequencial_nota_saida', format('CASE WHEN s.sequencial_nota_saida IS NULL THEN NULL ELSE %s + (g * 3 + 3) / 4 END', nota_saida),
                       'sequencial_pedido', 'NULL', 'sequencial_titulo_anterior', 'NULL',
                       'data_baixa', baixa));
  SELECT coalesce(max(nota_entrada), 0) INTO maior FROM kovra_mat.nota_entrada;
  PERFORM bench_volume.cresce('kovra_mat.nota_entrada', 'sequencial_nota_entrada', 'data_entrada', 150 * dias, 150,
    jsonb_build_object('nota_entrada', format('%s + g', maior),
                       'chave_acesso_nfe', 'CASE WHEN s.chave_acesso_nfe IS NULL THEN NULL ELSE lpad(k::text, 44, ''8'') END'));
  PERFORM bench_volume.cresce('kovra_fin.titulo_pagar', 'sequencial_titulo_pagar', 'data_emissao', 200 * dias, 200,
    jsonb_build_object('numero_titulo', 'k::text', 'sequencial_nota_entrada', 'NULL', 'data_baixa', baixa));
END $$;

-- every sequence above the rows it numbers, as the template's own load leaves them
\ir ../../db/sequencias.sql
RESET synchronous_commit;
