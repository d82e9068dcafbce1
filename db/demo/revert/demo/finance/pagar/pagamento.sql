-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.item_nota_fiscal, kovra_mat.nota_saida, kovra_ven.pedido, kovra_nfe.nota_fiscal, kovra_ven.romaneio, kovra_fin.especie_cobranca, kovra_fin.cliente, kovra_fin.tipo_analise_credito CASCADE;
