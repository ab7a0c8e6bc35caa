// Unit uCamposEstoque: the fields the stock dialogs build alike: a read-only
// edit that never takes the focus, a search button, a bound edit and a date
// edit in dd/mm/aaaa.
#pragma once

class QDateEdit;
class QToolButton;
class TDBEdit;
class TDataSource;
class QWidget;
class QString;
class TztCustomEdit;
class TztEdit;

namespace uCamposEstoque {

TztEdit* SoLeitura(QWidget* Pai, const char* Nome);
// The product code a code edit holds, as the company writes codes: an edit
// of numbered codes shows "1" while it has the focus and "0001" after it.
QString CodigoProduto(const TztCustomEdit& Edit);
// A search button beside an edit: its hint, never the focus.
QToolButton* BotaoPesquisa(QWidget* Pai, const char* Nome, const char* Dica);
// An edit bound to Campo of Fonte; read-only ones never take the focus.
TDBEdit* CampoDB(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo, bool SoLeitura);
// Today's date, with the calendar.
QDateEdit* NovaData(QWidget* Pai, const char* Nome);

}  // namespace uCamposEstoque
