#include "dmConsultaEstoqueLojasModel.h"

#include "uConEstoqueLojasTask.h"

#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uSetorLoja.h>
#include <uVarConst.h>

#include <DB.h>
#include <Variants.h>

#include <QJsonObject>

namespace dmConsultaEstoqueLojasModel_impl {

// A price a store sent (a JSON number) as money: the one place it becomes Currency.
QVariant PrecoRemoto(const QJsonValue& Valor) {
    if (!Valor.isDouble()) return QVariant();
    return QVariant::fromValue(Currency(Valor.toDouble()));
}

QVariant DataRemota(const QJsonValue& Valor) {
    if (!Valor.isDouble()) return QVariant();
    return QVariant::fromValue(TDateTime(Valor.toDouble()));
}

bool RomaneioPermitido() { return Config && Config->GetPermiteEmissaoRomaneio(); }

}  // namespace dmConsultaEstoqueLojasModel_impl

using namespace dmConsultaEstoqueLojasModel_impl;

TConsultaEstoqueLojasModel::TConsultaEstoqueLojasModel() {
    cdsEstoque.setObjectName(QStringLiteral("cdsEstoque"));
    TFieldDefs& d = cdsEstoque.FieldDefs();
    d.Add(QStringLiteral("id"), ftInteger);
    d.Add(QStringLiteral("nome_empresa"), ftString, 30);
    d.Add(QStringLiteral("nestoqatual"), ftFloat);
    d.Add(QStringLiteral("cod_status"), ftInteger);
    d.Add(QStringLiteral("desc_status"), ftString, 30);
    d.Add(QStringLiteral("nprecovenda"), ftCurrency);
    d.Add(QStringLiteral("dult_atlz_preco"), ftDateTime);
    d.Add(QStringLiteral("dultimacompra"), ftDateTime);
    cdsEstoque.CreateDataSet();
    const struct {
        const char* Campo;
        const char* Rotulo;
        const char* Formato;
    } rotulos[] = {{"nome_empresa", "Loja", nullptr},         {"desc_status", "Status", nullptr},
                   {"nestoqatual", "Qtde", "#,##0.####"},      {"nprecovenda", "Pr. Varejo AP", "R$ #,##0.00"},
                   {"dult_atlz_preco", "Ult. Atlz. Preço", "dd/mm/yyyy"}, {"dultimacompra", "Últ. Compra", "dd/mm/yyyy"}};
    for (const auto& r : rotulos) {
        TField& f = cdsEstoque.FieldByName(QLatin1String(r.Campo));
        f.SetDisplayLabel(QString::fromUtf8(r.Rotulo));
        if (r.Formato) f.SetDisplayFormat(QString::fromUtf8(r.Formato));
    }
}

TConsultaEstoqueLojasModel::~TConsultaEstoqueLojasModel() {
    // The done handlers reach this object: they all run before it goes.
    FRunner.WaitAll();
}

double TConsultaEstoqueLojasModel::GetEstoqueTotal() {
    // A clone's cursor, so the grid's row does not move.
    TClientDataSet clone;
    clone.CloneCursor(cdsEstoque, true);
    double local = 0;
    for (clone.First(); !clone.Eof(); clone.Next())
        if (clone.FieldByName(QStringLiteral("id")).AsInteger() == 0)
            local = clone.FieldByName(QStringLiteral("nestoqatual")).AsFloat();
    return FEstoqueRemoto + local;
}

int TConsultaEstoqueLojasModel::GetQtdeLojas() { return cdsEstoque.RecordCount(); }

void TConsultaEstoqueLojasModel::Limpar() {
    cdsEstoque.MergeChangeLog();
    cdsEstoque.EmptyDataSet();
}

void TConsultaEstoqueLojasModel::DefinirStatus(int Status) {
    cdsEstoque.FieldByName(QStringLiteral("cod_status")).SetAsInteger(Status);
    cdsEstoque.FieldByName(QStringLiteral("desc_status")).SetAsString(TStatusServicoRemoto::Descricao(Status));
}

void TConsultaEstoqueLojasModel::AdicionarLoja(int Id, const QString& Nome, int Status, double Quantidade,
                                               const QVariant& Preco, const QVariant& DataPreco,
                                               const QVariant& DataCompra) {
    cdsEstoque.Append();
    cdsEstoque.FieldByName(QStringLiteral("id")).SetAsInteger(Id);
    cdsEstoque.FieldByName(QStringLiteral("nome_empresa")).SetAsString(Nome);
    DefinirStatus(Status);
    cdsEstoque.FieldByName(QStringLiteral("nestoqatual")).SetAsFloat(Quantidade);
    cdsEstoque.FieldByName(QStringLiteral("nprecovenda")).SetValue(Preco);
    cdsEstoque.FieldByName(QStringLiteral("dult_atlz_preco")).SetValue(DataPreco);
    cdsEstoque.FieldByName(QStringLiteral("dultimacompra")).SetValue(DataCompra);
    cdsEstoque.Post();
}

void TConsultaEstoqueLojasModel::Disparar(const TEvento& Evento) {
    if (Evento) Evento(*this);
}

void TConsultaEstoqueLojasModel::Consultar(const QString& CodProduto) {
    FCarregando = true;
    FConsultadas = 1;
    Limpar();
    // This store is the current company: its product and its store's stock.
    const QString empresa = CodigoEmpresaAtual();
    const bool romaneio = RomaneioPermitido();
    const int setor = SetorVendaEmpresa({}, empresa, romaneio);

    IConsultaPtr produto = NovaConsultaNoContexto({});
    produto->GetSQL().SetText(QStringLiteral(
        "select adescricao, areferencia, acodbarras, nprecovenda, dult_atlz_preco, dultimacompra\n"
        "from produtos\n"
        "where acodproduto = :acodproduto and acodempresa = :acodempresa"));
    produto->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    produto->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    produto->Open();
    FCodProduto = CodProduto;
    const auto texto = [&](const char* Campo) {
        return produto->IsEmpty() ? QString() : produto->FieldByName(QLatin1String(Campo)).AsString().trimmed();
    };
    const auto valor = [&](const char* Campo) {
        if (produto->IsEmpty() || produto->FieldByName(QLatin1String(Campo)).IsNull()) return QVariant();
        return produto->FieldByName(QLatin1String(Campo)).Value();
    };
    FDescricao = texto("adescricao");
    FReferencia = texto("areferencia");
    FCodBarras = texto("acodbarras");
    QVariant preco;
    if (!produto->IsEmpty() && !produto->FieldByName(QStringLiteral("nprecovenda")).IsNull())
        preco = QVariant::fromValue(produto->FieldByName(QStringLiteral("nprecovenda")).AsCurrency());

    IConsultaPtr estoque = NovaConsultaNoContexto({});
    estoque->GetSQL().SetText(QStringLiteral(
        "select nestoqatual\nfrom produtos_estoque\nwhere acodproduto = :acodproduto and setor_id = :setor_id and "
        "acodempresa = :acodempresa"));
    estoque->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    estoque->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    estoque->ParamByName(QStringLiteral("setor_id")).SetAsInteger(setor);
    estoque->Open();
    const double local = estoque->IsEmpty() ? 0 : estoque->FieldByName(QStringLiteral("nestoqatual")).AsFloat();
    AdicionarLoja(0, QStringLiteral("Esta Loja"), TStatusServicoRemoto::Concluido(), local, preco, valor("dult_atlz_preco"),
                  valor("dultimacompra"));
    Disparar(FOnProgresso);

    IConsultaPtr lojas = NovaConsultaNoContexto({});
    lojas->GetSQL().SetText(QStringLiteral("select * from empresas_end_remoto where inativo = 'F' "));
    lojas->Open();
    QList<TCustomTask*> tarefas;
    try {
        for (lojas->First(); !lojas->Eof(); lojas->Next()) {
            const auto campo = [&](const char* Nome) {
                TField* f = lojas->FindField(QLatin1String(Nome));
                return f ? f->AsString().trimmed() : QString();
            };
            if (campo("end_point").isEmpty())
                throw uAppCore::ERecNotFoundError(QStringLiteral(
                    "Não existe nenhum endereço remoto cadastrado para realizar a consulta.\r\nVerifique o cadastro de "
                    "endereços remotos das empresa e tente novamente."));
            AdicionarLoja(lojas->FieldByName(QStringLiteral("id")).AsInteger(), campo("nome"), TStatusServicoRemoto::Consultando(), 0, {}, {},
                          {});
            const QString versao = campo("api_version").isEmpty() ? QStringLiteral("v1") : campo("api_version");
            auto* t = new TCarregarEstoqueLojaTask(campo("nome"), campo("end_point"), versao, campo("usuario"),
                                                   campo("senha"), CodProduto,
                                                   romaneio ? QStringLiteral("F") : QString());
            t->SetOnDone(nullptr, [this](TCustomTask& Task) { TarefaConcluida(Task); });
            tarefas << t;
            ++FPendentes;
        }
    } catch (...) {
        qDeleteAll(tarefas);
        FPendentes = 0;
        FCarregando = false;
        throw;
    }
    if (tarefas.isEmpty()) {
        FCarregando = false;
        return;
    }
    Disparar(FOnConsultaIniciada);
    FRunner.RunAll(tarefas, true);
}

void TConsultaEstoqueLojasModel::TarefaConcluida(TCustomTask& Task) {
    const QJsonObject json = Task.ResultJson();
    Assert(!json.isEmpty(), QStringLiteral("TConsultaEstoqueLojasModel: tarefa sem resultado"));
    const QString nome = json.value(QStringLiteral("nome_empresa")).toString();
    const bool respondeu = Task.Result().toInt() == 0;
    if (!cdsEstoque.Locate(QStringLiteral("nome_empresa"), nome, {})) {
        cdsEstoque.Append();
        cdsEstoque.FieldByName(QStringLiteral("nome_empresa")).SetAsString(nome);
    } else {
        cdsEstoque.Edit();
    }
    if (respondeu) {
        const double quantidade = json.value(QStringLiteral("nestoqatual")).toDouble();
        FEstoqueRemoto += quantidade;
        DefinirStatus(TStatusServicoRemoto::Concluido());
        cdsEstoque.FieldByName(QStringLiteral("nestoqatual")).SetAsFloat(quantidade);
        cdsEstoque.FieldByName(QStringLiteral("nprecovenda")).SetValue(PrecoRemoto(json.value(QStringLiteral("nprecovenda"))));
        cdsEstoque.FieldByName(QStringLiteral("dult_atlz_preco"))
            .SetValue(DataRemota(json.value(QStringLiteral("dult_atlz_preco"))));
        cdsEstoque.FieldByName(QStringLiteral("dultimacompra")).SetValue(DataRemota(json.value(QStringLiteral("dultimacompra"))));
    } else {
        cdsEstoque.FieldByName(QStringLiteral("nestoqatual")).SetAsFloat(0);
        DefinirStatus(TStatusServicoRemoto::Inacessivel());
    }
    cdsEstoque.Post();
    --FPendentes;
    ++FConsultadas;
    FCarregando = FPendentes != 0;
    Disparar(FOnProgresso);
    if (!FCarregando) Disparar(FOnConcluido);
}
