// Unit fmDlgSelecionaDesc_Padrao: the chooser of standard texts, which the
// user picks (one or several) instead of typing them.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <uAppCore.h>

#include <QString>

#include <memory>

class QLabel;
class TDesc_Padrao;
class TztDBGrid;

class TfrmDlgSelecionaDesc_Padrao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgSelecionaDesc_Padrao(QWidget* Owner = nullptr);
    ~TfrmDlgSelecionaDesc_Padrao() override;

    // The texts of category Filtro; on OK Dados holds "qtde" and the picked
    // texts as "obs_000", "obs_001"… in the order they were selected (no
    // selection: the current row's text alone).
    static bool Selecionar(const QString& Filtro, IBundlePtr& Dados);
    // On OK Texto becomes its non-empty lines, then the picked texts, each
    // line ended by CR LF; on Cancel it is left as it was.
    static bool AcrescentarTextos(const QString& Filtro, QString& Texto);

    std::unique_ptr<TDesc_Padrao> Desc_Padrao;
    TDataSource dsDesc_Padrao;
    QLabel* lblTexto{};
    TztDBGrid* grdDescricoes{};

protected:
    void grdDescricoesDblClick();

private:
    IBundlePtr Escolhidos();
};
