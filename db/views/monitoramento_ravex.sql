-- The fleet register as the route planner reads it: the vehicle's asset number as its fleet number.
CREATE OR REPLACE VIEW kovra_fro.v_equipamento AS
  SELECT e.codigo_equipamento, e.descricao, e.numero_placa, e.id_tipo_frota, e.codigo_proprietario, e.tara_kg,
         e.tipo_rodado, e.id_integracao_ravex, e.ativo_inativo, COALESCE(e.id_bem, e.codigo_equipamento) frota
    FROM kovra_fro.equipamento e;
