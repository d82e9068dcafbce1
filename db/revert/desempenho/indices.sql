-- The filters' indexes taken back.
DROP INDEX IF EXISTS kovra_mat.nota_saida_empresa_emissao;
DROP INDEX IF EXISTS kovra_nfe.nota_fiscal_empresa_emissao;
DROP INDEX IF EXISTS kovra_mat.nota_entrada_empresa_entrada;
DROP INDEX IF EXISTS kovra_mat.nota_entrada_empresa_emissao;
DROP INDEX IF EXISTS kovra_fin.titulo_receber_empresa_vencimento;
DROP INDEX IF EXISTS kovra_fin.titulo_receber_numero;
DROP INDEX IF EXISTS kovra_fin.titulo_receber_cliente;
DROP INDEX IF EXISTS kovra_fin.titulo_receber_cliente_texto;
DROP INDEX IF EXISTS kovra_fin.titulo_pagar_vencimento;
DROP INDEX IF EXISTS kovra_fin.titulo_pagar_numero;
DROP INDEX IF EXISTS kovra_fin.titulo_pagar_fornecedor;
DROP INDEX IF EXISTS kovra_fin.titulo_pagar_fornecedor_texto;
