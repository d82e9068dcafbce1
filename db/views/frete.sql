-- The km bands of km-band price tables, per table and fleet type.
CREATE VIEW kovra_ven.v_frete_destino_faixa_km AS
SELECT d.id_preco_frete_destino, f.id_tipo_frota, i.id_setor_entrega, k.faixa_km_inicial distancia_inicial,
       k.faixa_km_final distancia_km_viagem, k.valor_tarifa, k.valor_km
  FROM kovra_ven.preco_frete_destino d
  JOIN kovra_ven.preco_frete_destino_item i ON i.id_preco_frete_destino = d.id_preco_frete_destino
  JOIN kovra_ven.preco_frete_destino_frota f ON f.id_preco_frete_destino_item = i.id_preco_frete_destino_item
  JOIN kovra_ven.preco_frete_faixa_km k ON k.id_preco_frete_destino_frota = f.id_preco_frete_destino_frota
 WHERE d.tipo_calculo_frete = 1;
