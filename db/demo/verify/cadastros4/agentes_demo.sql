-- fails (division by zero) unless both demo logins are agents whose entity has a trade name and
-- is no supplier's or carrier's
SELECT 1 / (count(*) = 2)::int
  FROM kovra_rh.funcionario f
  JOIN kovra_fin.representante r ON r.id_entidade = f.id_entidade
  JOIN kovra_ven.entidade e ON e.id_entidade = f.id_entidade
 WHERE f.username IN ('FATURISTA', 'SUPERVISOR') AND e.fantasia IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM kovra_mat.fornecedor o WHERE o.id_entidade = e.id_entidade)
   AND NOT EXISTS (SELECT 1 FROM kovra_ven.transportadora t WHERE t.id_entidade = e.id_entidade);
