#include "fmDlgPesquisaFixos.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgPesquisaFixos::TfrmDlgPesquisaFixos(QWidget* Owner, TConsulta Consulta)
    : TfrmDlgPesquisa(Owner), FConsulta(std::move(Consulta)) {
    CriarComponentes();
}

void TfrmDlgPesquisaFixos::CriarComponentes() {
    SetClientSize(640, 480);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Fornecedor")});
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ID"), QStringLiteral("ID")).SetWidth(50);
    colunas.Add(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")).SetWidth(100);
    colunas.Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(200);
    colunas.Add(QStringLiteral("DIA_VENCTO"), QStringLiteral("Dia")).SetWidth(40);
    colunas.Add(QStringLiteral("VALOR"), QStringLiteral("Valor")).SetWidth(90);
    colunas.Add(QString::fromLatin1(FConsulta.ColunaParticipante), QString::fromUtf8(FConsulta.TituloParticipante))
        .SetWidth(200);

    auto* grade = new QGridLayout(AreaDetalhes());
    grade->setContentsMargins(0, 0, 0, 0);
    const struct {
        TDBEdit*& Edit;
        const char* Nome;
        const char* Rotulo;
        const char* Campo;
    } detalhes[] = {
        {edtCodigo, "edtCodigo", "Código:", "ID"},
        {edtDescricao, "edtDescricao", "Descrição:", "DESCRICAO"},
        {edtDia, "edtDia", "Dia Vencto:", "DIA_VENCTO"},
        {edtDocumento, "edtDocumento", "Documento:", "DOCUMENTO"},
        {edtValor, "edtValor", "Valor:", "VALOR"},
        {edtParticipante, "edtParticipante", FConsulta.TituloParticipante, FConsulta.ColunaParticipante},
    };
    int coluna = 0;
    for (const auto& d : detalhes) {
        auto* rotulo = new QLabel(QString::fromUtf8(d.Rotulo), AreaDetalhes());
        d.Edit = new TDBEdit(AreaDetalhes(), QString::fromLatin1(d.Nome));
        d.Edit->SetDataSource(&DataSource1);
        d.Edit->SetDataField(QString::fromLatin1(d.Campo));
        d.Edit->SetReadOnly(true);
        d.Edit->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(rotulo, coluna / 3 * 2, coluna % 3);
        grade->addWidget(d.Edit, coluna / 3 * 2 + 1, coluna % 3);
        ++coluna;
    }
}

void TfrmDlgPesquisaFixos::FormCreate() {
    TfrmDlgPesquisa::FormCreate();
    cboCampo->setCurrentIndex(CampoPorDescricao);
    CampoAlterado();
}

// The typed text reaches the statement only as a parameter.
void TfrmDlgPesquisaFixos::MontarSQL() {
    Query1.Campos = FConsulta.Campos;
    Query1.Tabelas = FConsulta.Tabelas;
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("codigo"), StrToInt(texto));
                Query1.Condicoes.Add(FConsulta.Codigo + QStringLiteral(" = :codigo"));
            }
            OrdemAtual = FConsulta.OrdemCodigo;
            break;
        case CampoPorDescricao:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("descricao"), TextoLike(texto.toUpper()));
                Query1.Condicoes.Add(FConsulta.Descricao + QStringLiteral(" like :descricao"));
            }
            OrdemAtual = FConsulta.OrdemDescricao;
            break;
        case CampoPorParticipante:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("participante"),
                                 TextoLike(FConsulta.ParticipanteMaiusculo ? texto.toUpper() : texto));
                Query1.Condicoes.Add(FConsulta.Participante + QStringLiteral(" like :participante"));
            }
            OrdemAtual = FConsulta.OrdemParticipante;
            break;
        default:
            throw EOperacaoInvalida(QString::fromUtf8("Campo de Pesquisa não implementado"));
    }
}
