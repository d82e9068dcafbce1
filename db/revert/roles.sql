-- The roles belong to the cluster and serve every database in it: they stay.
SELECT 1;
