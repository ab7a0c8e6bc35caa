// libxlsxwriter on first use: the grids exported as spreadsheets.
#include <xlsxwriter.h>

#include "CargaC.h"

namespace {
constinit TBibliotecaC XlsxWriter("libxlsxwriter.so.4");
}

extern "C" lxw_workbook* workbook_new(const char* filename) { return QD_FUNCAO_C(XlsxWriter, workbook_new)(filename); }

extern "C" lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname) {
    return QD_FUNCAO_C(XlsxWriter, workbook_add_worksheet)(workbook, sheetname);
}

extern "C" lxw_error workbook_close(lxw_workbook* workbook) { return QD_FUNCAO_C(XlsxWriter, workbook_close)(workbook); }

extern "C" lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col,
                                          double width, lxw_format* format) {
    return QD_FUNCAO_C(XlsxWriter, worksheet_set_column)(worksheet, first_col, last_col, width, format);
}

extern "C" lxw_error worksheet_set_footer(lxw_worksheet* worksheet, const char* string) {
    return QD_FUNCAO_C(XlsxWriter, worksheet_set_footer)(worksheet, string);
}

extern "C" void worksheet_set_margins(lxw_worksheet* worksheet, double left, double right, double top,
                                      double bottom) {
    QD_FUNCAO_C(XlsxWriter, worksheet_set_margins)(worksheet, left, right, top, bottom);
}

extern "C" lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                            const char* string, lxw_format* format) {
    return QD_FUNCAO_C(XlsxWriter, worksheet_write_string)(worksheet, row, col, string, format);
}

extern "C" char* lxw_strerror(lxw_error error_num) { return QD_FUNCAO_C(XlsxWriter, lxw_strerror)(error_num); }
