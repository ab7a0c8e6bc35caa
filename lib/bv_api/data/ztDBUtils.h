// Unit ztDBUtils: dataset-state questions any dataset answers.
#pragma once

class TDataSet;

bool EmEdicao(const TDataSet& DataSet);      // edit, insert or set-key
bool DataSetVazio(const TDataSet& DataSet);  // at both its beginning and its end
