// Unit uCamposEstoque: the fields the stock dialogs build alike: a read-only
// edit that never takes the focus and a date edit in dd/mm/aaaa.
#pragma once

class QDateEdit;
class QWidget;
class QString;
class TztCustomEdit;
class TztEdit;

namespace uCamposEstoque {

TztEdit* SoLeitura(QWidget* Pai, const char* Nome);
// The product code a code edit holds, as the company writes codes: an edit
// of numbered codes shows "1" while it has the focus and "0001" after it.
QString CodigoProduto(const TztCustomEdit& Edit);
// Today's date, with the calendar.
QDateEdit* NovaData(QWidget* Pai, const char* Nome);

}  // namespace uCamposEstoque
