-- The note's change history follows its invoiced and stand-alone items as well.
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_ven.item_saida_produto;
CREATE TRIGGER historico_alteracao AFTER UPDATE ON kovra_ven.item_saida_produto
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.registra_alteracao_nf_saida();
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_mat.item_nota_servico;
CREATE TRIGGER historico_alteracao AFTER UPDATE ON kovra_mat.item_nota_servico
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.registra_alteracao_nf_saida();
