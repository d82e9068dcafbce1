-- A return adds its quantities to what earlier returns of the note took back and never takes
-- back more than the note shipped.
\ir ../../packages/kovra_ven/pkg_devolucao_pedido.sql
