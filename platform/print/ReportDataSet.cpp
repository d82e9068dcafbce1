/*
 * Forwards navigation and field reads to the wrapped dataset, so reading a report moves that
 * dataset's own cursor and needs it alive.
 */
#include "ReportDataSet.h"

#include "DB.h"

void TDataSetReportSource::First() { dataSet->First(); }
void TDataSetReportSource::Next() { dataSet->Next(); }
void TDataSetReportSource::Prior() { dataSet->Prior(); }
bool TDataSetReportSource::Eof() const { return dataSet->Eof(); }
bool TDataSetReportSource::IsEmpty() const { return dataSet->IsEmpty(); }
QVariant TDataSetReportSource::FieldValue(const QString &fieldName) const { return dataSet->FieldByName(fieldName)->Value(); }
