#include "fmDlgPesquisaMecanico.h"

#include <dmEmpresas.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgPesquisaMecanico::TfrmDlgPesquisaMecanico(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaMecanico"));
    SetCaption(QString::fromUtf8("Pesquisa Mecânico/Auxiliar"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Apelido")});
    edtCodigo->SetDataField(QStringLiteral("ACODMECANICO"));
    edtNome->SetDataField(QStringLiteral("ANOME"));
    edtApelido = NovoDetalhe("edtApelido", QStringLiteral("AAPELIDO"));
    auto* lblApelido = new QLabel(QStringLiteral("Apelido:"), AreaDetalhes());
    GradeDetalhes()->addWidget(lblApelido, 2, 0);
    GradeDetalhes()->addWidget(edtApelido, 3, 0, 1, 2);
    DefinirColunas({{"ACODMECANICO", "Cód.", 60}, {"ANOME", "Nome", 260}, {"AAPELIDO", "Apelido", 150}});
}

void TfrmDlgPesquisaMecanico::FormCreate() {
    TfrmDlgPesquisaPessoa::FormCreate();
    cboCampo->setCurrentIndex(CampoPorNome + 1);
}

// Inactive mechanics never appear; nor do another company's.
void TfrmDlgPesquisaMecanico::MontarSQL() {
    Query1.Campos = QStringLiteral("o.ACODMECANICO, o.ANOME, o.AAPELIDO");
    Query1.Tabelas = QStringLiteral("MECANICOS o");
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("o.inativo <> 'T' "));
    Query1.Condicoes.Add(QStringLiteral("o.acodempresa = :empresa"));
    DefinirParametro(QStringLiteral("empresa"), CodigoEmpresaAtual());
    RestringirPorCodigoNomeApelido(QStringLiteral("o.acodmecanico"));
}

bool TfrmDlgPesquisaMecanico::Pesquisar(int& Codigo, QString& Nome) {
    TFormPtr<TfrmDlgPesquisaMecanico> dialogo(TForm::Create<TfrmDlgPesquisaMecanico>());
    if (dialogo->ShowModal() != mrOk) return false;
    Codigo = dialogo->Query1.FieldByName(QStringLiteral("ACODMECANICO")).AsInteger();
    Nome = dialogo->Query1.FieldByName(QStringLiteral("ANOME")).AsString();
    return true;
}
