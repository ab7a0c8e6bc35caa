#include "fmDlgPesquisaCotacao.h"

#include "uCompras.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <uPesquisaPedidos.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using uCompras::Tx;

TfrmDlgPesquisaCotacao::TfrmDlgPesquisaCotacao(QWidget* Owner) : TfrmDlgCustomPesquisaDataSet(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaCotacao::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaCotacao"));
    SetCaption(Tx("Pesquisa de Cotação"));
    SetClientSize(700, 520);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), Tx("Descrição"), Tx("Data Criação"), Tx("Data Término")});
    cboCampo->setCurrentIndex(CampoDataCriacao);

    auto* grupo = new QGroupBox(QStringLiteral("Status"), Corpo());
    grupo->setObjectName(QStringLiteral("grpStatus"));
    auto* caixas = new QHBoxLayout(grupo);
    const auto caixa = [&](const char* Nome, const char* Texto, bool Marcada) {
        auto* c = new QCheckBox(Tx(Texto), grupo);
        c->setObjectName(QLatin1String(Nome));
        c->setChecked(Marcada);
        caixas->addWidget(c);
        return c;
    };
    chkAberto = caixa("chkAberto", "Em Aberto", true);
    chkEmCotacao = caixa("chkEmCotacao", "Em Cotação", true);
    chkFinalizada = caixa("chkFinalizada", "Finalizada", false);
    chkCancelada = caixa("chkCancelada", "Cancelada", false);
    caixas->addStretch();
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->insertWidget(1, grupo);

    DefinirColunas(*dbgDados, {{"CODIGO", "Código", 70},
                               {"DESCRICAO", "Descrição", 260},
                               {"DESC_STATUS", "Status", 100},
                               {"DATAHORA", "Data/Hora", 130},
                               {"DATA_TERMINO", "Data Término", 90}});
    // The code and description boxes of the base stay; the rest of the row follows them.
    auto* registro = new QGridLayout;
    const struct {
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
        int Coluna;
    } campos[] = {{"edtDataHora", "DATAHORA", "Data/Hora", 0},
                  {"edtStatus", "DESC_STATUS", "Status", 1},
                  {"edtDataTermino", "DATA_TERMINO", "Data Término", 2}};
    for (const auto& c : campos) {
        TDBEdit* edit = NovaCaixaSomenteLeitura(Corpo(), c.Nome, DSDados, c.Campo);
        auto* rotulo = new QLabel(Tx(c.Rotulo), Corpo());
        rotulo->setBuddy(edit);
        registro->addWidget(rotulo, 0, c.Coluna);
        registro->addWidget(edit, 1, c.Coluna);
    }
    corpo->addLayout(registro);
    cdsDados.AfterOpen = [this](TDataSet&) {
        FormatarCampos(cdsDados, {{"CODIGO", "000000"},
                                  {"DATAHORA", "dd/mm/yyyy hh:nn:ss"},
                                  {"DATA_TERMINO", "dd/mm/yyyy"}});
    };
}

void TfrmDlgPesquisaCotacao::FormCreate() {
    TfrmDlgCustomPesquisaDataSet::FormCreate();
    CampoAlterado();
}

void TfrmDlgPesquisaCotacao::CampoAlterado() {
    switch (cboCampo->currentIndex()) {
        case CampoCodigo:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 9);
            break;
        case CampoDescricao:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 50);
            break;
        default:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Data, 10);
            edtWhat->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    }
}

// Every typed value is a bound parameter: a quote in the description is a character.
void TfrmDlgPesquisaCotacao::MontarSQL() {
    qryDados.Campos = Tx(
        "c.*, case c.status when 'A' then 'Aberto' when 'E' then 'Em Cotação' when 'F' then 'Finalizada' "
        "when 'C' then 'Cancelada' end desc_status");
    qryDados.Tabelas = QStringLiteral("cotacao c");
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    qryDados.Condicoes.Add(QStringLiteral("c.acodempresa = :empresa"));
    p.CreateParam(ftString, QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    QStringList letras;
    for (const auto& [caixa, letra] : {std::pair{chkAberto, "A"}, std::pair{chkEmCotacao, "E"},
                                       std::pair{chkFinalizada, "F"}, std::pair{chkCancelada, "C"}})
        if (caixa->isChecked()) letras << QLatin1String(letra);
    const QString status = CondicaoEmLista(p, QStringLiteral("c.status"), QStringLiteral("status"), letras);
    if (!status.isEmpty()) qryDados.Condicoes.Add(status);
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoCodigo:
            OrdemAtual = QStringLiteral("c.codigo desc");
            if (texto.isEmpty()) break;
            qryDados.Condicoes.Add(QStringLiteral("c.codigo = :codigo"));
            p.CreateParam(ftInteger, QStringLiteral("codigo")).SetAsInteger(texto.toInt());
            break;
        case CampoDescricao:
            OrdemAtual = QStringLiteral("c.descricao");
            if (texto.isEmpty()) break;
            qryDados.Condicoes.Add(QStringLiteral("c.descricao like :descricao"));
            p.CreateParam(ftString, QStringLiteral("descricao"))
                .SetAsString(texto.contains(u'%') ? texto.toUpper() : texto.toUpper() + u'%');
            break;
        case CampoDataCriacao:
        case CampoDataTermino: {
            const bool criacao = cboCampo->currentIndex() == CampoDataCriacao;
            const QString coluna = criacao ? QStringLiteral("c.datahora") : QStringLiteral("c.data_termino");
            OrdemAtual = coluna + QStringLiteral(" desc");
            // An empty date lists every date, newest first.
            if (texto.isEmpty()) break;
            const auto [inicio, fim] = LimitesDoDia(texto, 0);
            qryDados.Condicoes.Add(coluna + QStringLiteral(" between :inicio and :fim"));
            p.CreateParam(ftDateTime, QStringLiteral("inicio")).SetValue(inicio);
            p.CreateParam(ftDateTime, QStringLiteral("fim")).SetValue(fim);
            break;
        }
    }
}

bool TfrmDlgPesquisaCotacao::Pesquisar(int& Codigo) {
    TFormPtr<TfrmDlgPesquisaCotacao> f(TForm::Create<TfrmDlgPesquisaCotacao>());
    if (f->ShowModal() != mrOk) return false;
    Codigo = f->cdsDados.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    return true;
}
