-- fails (division by zero) while company 3 does not cut its orders or has no open order to cut
SELECT 1 / count(*)::int FROM kovra_ven.parametros pa JOIN kovra_ven.pedido p ON p.codigo_empresa = pa.codigo_empresa
 WHERE pa.codigo_empresa = 3 AND pa.corte_automatico_pedido = 1 AND p.numero_pedido = 70031 AND p.fechado = 0;
