-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.titulo_receber_observacao, kovra_fin.venda_pdv, kovra_coop.propriedade_rural, kovra_fin.indice, kovra_ven.pedido, kovra_ven.parcela_condicao, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.nota_saida CASCADE;
