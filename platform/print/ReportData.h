#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// What a report reads its rows from. Navigation follows the datasets of the
// platform: Next past the last row sets Eof and stays on that row.
class TReportDataSource {
public:
  virtual ~TReportDataSource() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual void Prior() = 0;
  virtual bool Eof() const = 0;
  virtual bool IsEmpty() const = 0;
  // The current row's value of a field (names matched without regard to case);
  // throws std::invalid_argument for a field the source does not have.
  virtual QVariant FieldValue(const QString &fieldName) const = 0;
};

// Rows held in memory.
class TMemoryTable : public TReportDataSource {
public:
  explicit TMemoryTable(QStringList fieldNames);
  void AppendRow(QVariantList values);
  int RowCount() const { return int(rows.size()); }

  void First() override;
  void Next() override;
  void Prior() override;
  bool Eof() const override { return eof; }
  bool IsEmpty() const override { return rows.empty(); }
  QVariant FieldValue(const QString &fieldName) const override;

private:
  QStringList fields;
  std::vector<QVariantList> rows;
  int current = 0;
  bool eof = true;
};
