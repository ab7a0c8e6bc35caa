#include "fmDlgCadUnidadeAuto.h"

#include "dmUnidadesMedida.h"

#include <Guard.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutosUnidades.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

TfrmDlgCadUnidadeAuto::TfrmDlgCadUnidadeAuto(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

TfrmDlgCadUnidadeAuto::~TfrmDlgCadUnidadeAuto() {
    DSUnidades.SetDataSet(nullptr);
    for (const auto& campo : cdsUnidades.Fields()) campo->OnChange = nullptr;
}

void TfrmDlgCadUnidadeAuto::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgCadUnidadeAuto"));
    SetCaption(QStringLiteral("Cadastro de unidades de medida"));
    SetClientSize(760, 420);
    const struct {
        const char* Campo;
        const char* Titulo;
        TFieldType Tipo;
        int Tamanho;
        int Largura;
    } colunas[] = {
        {"ACODPRODUTO", "Código", ftString, 14, 100},   {"AREFERENCIA", "Referência", ftString, 100, 110},
        {"ADESCRICAO", "Descrição", ftString, 45, 280}, {"AUNIDADE_XML", "Und. XML", ftString, 6, 70},
        {"AUNIDADE", "Und. Venda", ftString, 6, 75},     {"FATOR", "Fator Conv.", ftFloat, 0, 85},
    };
    for (const auto& c : colunas) cdsUnidades.FieldDefs().Add(QLatin1String(c.Campo), c.Tipo, c.Tamanho);
    cdsUnidades.CreateDataSet();
    cdsUnidades.FieldByName(QStringLiteral("FATOR")).SetDisplayFormat(QStringLiteral("#,##0.####"));
    cdsUnidades.OnNewRecord = [](TDataSet& D) { D.FieldByName(QStringLiteral("FATOR")).SetAsFloat(1); };
    cdsUnidades.FieldByName(QStringLiteral("ACODPRODUTO")).OnChange = [this](TField& F) { Buscar(F, "acodproduto"); };
    cdsUnidades.FieldByName(QStringLiteral("AREFERENCIA")).OnChange = [this](TField& F) { Buscar(F, "areferencia"); };
    DSUnidades.SetDataSet(&cdsUnidades);

    auto* coluna = new QVBoxLayout(Corpo());
    lblInstrucao = new QLabel(
        QStringLiteral("Informe o fator de conversão de unidade para que o seu cadastro seja feito automaticamente"),
        Corpo());
    lblInstrucao->setWordWrap(true);
    coluna->addWidget(lblInstrucao);
    grdUnidades = new TztDBGrid(Corpo(), QStringLiteral("grdUnidades"));
    grdUnidades->SetDataSource(&DSUnidades);
    TColumns& grade = grdUnidades->Columns();
    grade.Clear();
    for (const auto& c : colunas) {
        TColumn& col = grade.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        col.SetWidth(c.Largura);
        col.SetReadOnly(QLatin1String(c.Campo) != QLatin1String("FATOR"));
    }
    grdUnidades->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.ReadOnly()) Estilo.Background = QColor(0xDB, 0xDB, 0xDB);  // 14408667
    };
    coluna->addWidget(grdUnidades, 1);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { Guard([this] { Confirmar(); }); });
}

void TfrmDlgCadUnidadeAuto::Adicionar(const QString& Produto, const QString& Descricao, const QString& UnidadeXml) {
    cdsUnidades.Append();
    cdsUnidades.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(Produto);
    cdsUnidades.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(Descricao);
    cdsUnidades.FieldByName(QStringLiteral("AUNIDADE_XML")).SetAsString(UnidadeXml);
    cdsUnidades.Post();
}

// A key the look-up itself writes starts no look-up of its own.
void TfrmDlgCadUnidadeAuto::Buscar(TField& Campo, const char* Coluna) {
    if (FBuscando) return;
    FBuscando = true;
    try {
        TDataSet& ds = *Campo.DataSet();
        const QString chave = Campo.AsString().trimmed();
        const bool porCodigo = QLatin1String(Coluna) == QLatin1String("acodproduto");
        TField& outra = ds.FieldByName(QLatin1String(porCodigo ? "AREFERENCIA" : "ACODPRODUTO"));
        if (chave.isEmpty()) {
            ds.FieldByName(QStringLiteral("ADESCRICAO")).Clear();
            ds.FieldByName(QStringLiteral("AUNIDADE")).Clear();
        } else {
            IConsultaPtr q = ConsultaFactory->NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select p.acodproduto, p.areferencia, p.adescricao, p.aunidade from "
                                               "produtos p where p.") +
                                QLatin1String(Coluna) +
                                QStringLiteral(" = :codigo and p.acodempresa = :acodempresa "));
            q->ParamByName(QStringLiteral("codigo")).SetAsString(chave);
            q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            q->Open();
            if (q->IsEmpty()) {
                outra.Clear();
            } else {
                outra.SetValue(q->FieldByName(QLatin1String(porCodigo ? "areferencia" : "acodproduto")).Value());
                ds.FieldByName(QStringLiteral("ADESCRICAO")).SetValue(q->FieldByName(QStringLiteral("adescricao")).Value());
                ds.FieldByName(QStringLiteral("AUNIDADE")).SetValue(q->FieldByName(QStringLiteral("aunidade")).Value());
            }
        }
    } catch (...) {
        FBuscando = false;
        throw;
    }
    FBuscando = false;
}

void TfrmDlgCadUnidadeAuto::RegistrarUnidades(const TDBContext& Ctx) {
    TUnidadesMedida unidades(nullptr, Ctx);
    QSet<QString> registradas;
    for (cdsUnidades.First(); !cdsUnidades.Eof(); cdsUnidades.Next()) {
        const QString unidade = cdsUnidades.FieldByName(QStringLiteral("AUNIDADE_XML")).AsString().trimmed().toUpper();
        if (unidade.isEmpty() || registradas.contains(unidade) || unidades.FindByKey(unidade)) continue;
        unidades.GetDataSet().Append();
        unidades.SetUnidade(unidade);
        unidades.SetDescricao(unidade);
        unidades.GetDataSet().Post();
        registradas.insert(unidade);
    }
}

void TfrmDlgCadUnidadeAuto::RegistrarConversoes(const TDBContext& Ctx) {
    TProdutosUnidades conversoes(nullptr, Ctx);
    for (cdsUnidades.First(); !cdsUnidades.Eof(); cdsUnidades.Next()) {
        const QString produto = cdsUnidades.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
        const QString unidade = cdsUnidades.FieldByName(QStringLiteral("AUNIDADE_XML")).AsString().trimmed().toUpper();
        if (conversoes.Localizar(produto, unidade)) continue;
        if (cdsUnidades.FieldByName(QStringLiteral("FATOR")).AsFloat() <= 0)
            throw uAppCore::EValidationError(
                QString::fromUtf8("Fator de conversão inválido. Verifique e tente novamente."));
        conversoes.GetDataSet().Append();
        conversoes.SetCodProduto(produto);
        conversoes.SetUnidade(unidade);
        conversoes.SetFatorConv(cdsUnidades.FieldByName(QStringLiteral("FATOR")).AsFloat());
        conversoes.GetDataSet().Post();
    }
}

void TfrmDlgCadUnidadeAuto::Confirmar() {
    cdsUnidades.CheckBrowseMode();
    // The shared transaction only reads: the writes go through a session of
    // their own.
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    const TDBContext ctx = sessao->Contexto();
    GravarNaSessao(sessao.get(), [&] { RegistrarUnidades(ctx); });
    GravarNaSessao(sessao.get(), [&] { RegistrarConversoes(ctx); });
    SetModalResult(mrOk);
}
