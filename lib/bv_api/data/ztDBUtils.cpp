#include "ztDBUtils.h"

#include <DB.h>

bool EmEdicao(const TDataSet& DataSet) {
    const TDataSetState s = DataSet.State();
    return s == dsEdit || s == dsInsert || s == dsSetKey;
}

bool DataSetVazio(const TDataSet& DataSet) { return DataSet.Bof() && DataSet.Eof(); }
