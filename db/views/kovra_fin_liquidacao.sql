-- The open titles: what is still to be received before the abatement from their receipts, read
-- once per title.
CREATE OR REPLACE VIEW kovra_fin.v_titulo_receber_aberto AS
  SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, e.codigo_especie,
         t.sequencial_especie_titulo, t.numero_titulo, t.numero_titulo_banco, c.razao_social descricao,
         t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca, t.data_emissao, t.data_vencimento,
         t.valor, coalesce(t.valor_recebido, 0) valor_recebido,
         kovra_fin."pkg_titulo_receber.aberto_bruto_de"(t.data_baixa, t.valor, t.abatimento, r.recebido) valor_aberto,
         greatest(trunc(oracle.sysdate())::date - t.data_vencimento::date, 0) dias_atraso,
         t.data_desconto, coalesce(t.desconto, 0) desconto, coalesce(t.abatimento, 0) abatimento,
         t.multa, t.mora_diaria
    FROM kovra_fin.titulo_receber t
    CROSS JOIN LATERAL kovra_fin."pkg_titulo_receber.recebido"(t.sequencial_titulo_receber) r
    LEFT JOIN kovra_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN kovra_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.data_baixa IS NULL;
