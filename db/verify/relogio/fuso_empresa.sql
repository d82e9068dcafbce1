SELECT fuso_horario FROM kovra_fis.empresa WHERE false;
SELECT kovra.fuso_horario_empresa(0);
