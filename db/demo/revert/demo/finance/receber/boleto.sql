-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.titulo_receber_observacao, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.nota_saida, kovra_ven.pedido, kovra_fin.especie_cobranca, kovra_fin.banco CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.instrucao_titulo, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.nota_saida, kovra_ven.pedido, kovra_ven.romaneio, kovra_fin.instrucao_cobranca, kovra_fin.homologacao_boleto, kovra_fin.especie_cobranca, kovra_fin.carteira, kovra_fin.conta_corrente, kovra_fin.agencia, kovra_fin.banco, kovra_fin.cep, kovra_fin.cidade CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.agencia CASCADE;
