#include "fmDlgPesquisaSeriaisProducao.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <ztDBEdits.h>

#include <QComboBox>

TfrmDlgPesquisaSeriaisProducao::TfrmDlgPesquisaSeriaisProducao(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaSeriaisProducao"));
    SetCaption(QStringLiteral("Pesquisa Seriais Producao"));
    SetClientSize(640, 420);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Serial"), QStringLiteral("Produto"), QStringLiteral("Lote")});
    DefinirColunas({
        {"SERIAL", "Serial", 160},
        {"ACODPRODUTO", "Produto", 110},
        {"LOTE", "Lote", 120},
        {"DATA_FABRIC", "Fabricação", 90},
        {"DATA_VENCTO", "Vencimento", 90},
    });
}

void TfrmDlgPesquisaSeriaisProducao::FormShow() {
    TfrmDlgPesquisa::FormShow();
    cboCampo->setCurrentIndex(CampoProduto);
}

void TfrmDlgPesquisaSeriaisProducao::CampoAlterado() {
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars({});
    switch (cboCampo->currentIndex()) {
        case CampoSerial:
            edtWhat->SetMaxLength(20);
            break;
        case CampoProduto:
            edtWhat->SetMaxLength(14);
            break;
        default:
            edtWhat->SetMaxLength(72);
            break;
    }
}

void TfrmDlgPesquisaSeriaisProducao::MontarSQL() {
    Query1.Campos = QStringLiteral("ps.serial, pl.lote, pl.acodproduto, pl.data_fabric, pl.data_vencto");
    Query1.Tabelas =
        QStringLiteral("produtos_lotes_seriais ps inner join produtos_lotes pl on (ps.lote_id = pl.id)");
    Query1.Condicoes.Clear();
    static const char* const Ordens[] = {"ps.serial", "pl.acodproduto", "pl.lote"};
    const int campo = qBound(0, cboCampo->currentIndex(), 2);
    OrdemAtual = QLatin1String(Ordens[campo]);
    const QString texto = edtWhat->Text().trimmed();
    if (!texto.isEmpty()) {
        switch (campo) {
            case CampoSerial:
                DefinirParametro(QStringLiteral("texto"), texto);
                Query1.Condicoes.Add(QStringLiteral("ps.serial = :texto"));
                break;
            case CampoProduto:
                DefinirParametro(QStringLiteral("texto"), texto.toUpper());
                Query1.Condicoes.Add(QStringLiteral("pl.acodproduto = :texto"));
                break;
            default:
                DefinirParametro(QStringLiteral("texto"), texto.contains(u'%') ? texto : texto + u'%');
                Query1.Condicoes.Add(QStringLiteral("pl.lote like :texto"));
                break;
        }
    }
    Query1.Condicoes.Add(QStringLiteral("ps.utilizado = 'F' "));
    if (!CodProduto.trimmed().isEmpty()) {
        DefinirParametro(QStringLiteral("produto"), CodProduto);
        Query1.Condicoes.Add(QStringLiteral("pl.acodproduto = :produto"));
    }
}

bool TfrmDlgPesquisaSeriaisProducao::Pesquisar(const QString& CodProduto, IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaSeriaisProducao> dialogo(TForm::Create<TfrmDlgPesquisaSeriaisProducao>());
    dialogo->CodProduto = CodProduto;
    if (dialogo->ShowModal() != mrOk || dialogo->Query1.IsEmpty()) return false;
    const TztIBQuery& q = dialogo->Query1;
    Dados->SetString(QStringLiteral("serial"), q.FieldByName(QStringLiteral("serial")).AsString());
    Dados->SetString(QStringLiteral("codigo_produto"), q.FieldByName(QStringLiteral("acodproduto")).AsString());
    Dados->SetString(QStringLiteral("lote"), q.FieldByName(QStringLiteral("lote")).AsString());
    return true;
}
