DROP FUNCTION IF EXISTS kovra_ven.gera_nota_devolucao_cliente(numeric, numeric, varchar);
DROP FUNCTION IF EXISTS kovra_ven.cfop_devolucao_venda(numeric);
DROP SEQUENCE IF EXISTS kovra_nfe.sq_item_nota_fiscal_devolucao;
DROP INDEX IF EXISTS kovra_ven.devolucao_cliente_devolucao_pedido;
ALTER TABLE kovra_ven.devolucao_cliente DROP COLUMN IF EXISTS id_devolucao_pedido;
