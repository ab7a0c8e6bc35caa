#include "dmInventario.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <uSQLNegocio.h>

#include <cmath>

namespace dmInventario_impl {

const char* const Precos[] = {"PRECO_VENDA", "PRECO_COMPRA", "PRECO_CUSTO", "PRECO_CONTABIL"};

const char* const Ordenaveis[] = {"acodproduto",    "areferencia",     "acodbarras",      "adescricao",
                                  "quant",          "preco_venda",     "preco_compra",    "preco_custo",
                                  "preco_contabil", "st_preco_venda",  "st_preco_compra", "st_preco_custo",
                                  "st_preco_contabil", "tipoproduto", "descr_tipoproduto"};

QString TextoTipos() {
    QString casos;
    for (const char* t : {"1", "2", "3", "4", "5", "6", "7", "8", "S", "A", "P"})
        casos += QStringLiteral(" when '%1' then '%2'")
                     .arg(QString::fromLatin1(t), TInventario::DescricaoTipoProduto(QString::fromLatin1(t)));
    return QStringLiteral("cast(case p.tipoproduto") + casos + QStringLiteral(" end as varchar(35))");
}

bool SemValor(const TField& Campo) {
    const QVariant v = Campo.NewValue();
    return VarIsClear(v) || v.isNull();
}

double Numero(TDataSet& D, const char* Campo) { return D.FieldByName(QString::fromLatin1(Campo)).AsFloat(); }

// The screen's totals are amounts: the one place the double sums become money.
::Currency ComoDinheiro(const QVariant& Soma) { return VarIsNull(Soma) ? ::Currency() : ::Currency(Soma.toDouble()); }

}  // namespace dmInventario_impl

QString TInventario::DescricaoTipoProduto(const QString& Tipo) {
    static const QHash<QString, QString> textos = {
        {QStringLiteral("1"), QStringLiteral("1 - Mercadoria")},
        {QStringLiteral("2"), QStringLiteral("2 - Serviço c/ incidência de ICMS")},
        {QStringLiteral("3"), QStringLiteral("3 - Serviço s/ incidência de ICMS")},
        {QStringLiteral("4"), QStringLiteral("4 - Consumo")},
        {QStringLiteral("5"), QStringLiteral("5 - Imobilizado")},
        {QStringLiteral("6"), QStringLiteral("6 - Outros")},
        {QStringLiteral("7"), QStringLiteral("7 - Mercadoria c/ incidência de IPI")},
        {QStringLiteral("8"), QStringLiteral("8 - Mercadoria de Informática")},
        {QStringLiteral("S"), QStringLiteral("S - Produto semi-acabado")},
        {QStringLiteral("A"), QStringLiteral("A - Produto Acabado")},
        {QStringLiteral("P"), QStringLiteral("P - Matéria-Prima")}};
    return textos.value(Tipo.trimmed());
}

TInventario::TInventario(QObject* Owner, TDBContext Ctx)
    : TDocumentoBizObj(Owner, Ctx, QStringLiteral("INVENTARIOS"), upWhereChanged, {QStringLiteral("id")}),
      qryItens(AdicionarDetalhe(
          QStringLiteral("qryItens"), QStringLiteral("INVENTARIOS_ITEMS"),
          QStringLiteral("select i.*, p.adescricao, p.areferencia, p.acodbarras, p.tipoproduto, "
                         "i.quant * i.preco_venda as st_preco_venda, i.quant * i.preco_compra as st_preco_compra, "
                         "i.quant * i.preco_custo as st_preco_custo, i.quant * i.preco_contabil as st_preco_contabil, ") +
              dmInventario_impl::TextoTipos() +
              QStringLiteral(" as descr_tipoproduto from inventarios_items i "
                             "left join produtos p on p.acodproduto = i.acodproduto and p.acodempresa = i.acodempresa "
                             "where i.inventario_id = :id order by i.acodproduto"),
          QStringLiteral("id"), {QStringLiteral("id")},
          {QStringLiteral("ADESCRICAO"), QStringLiteral("AREFERENCIA"), QStringLiteral("ACODBARRAS"),
           QStringLiteral("TIPOPRODUTO"), QStringLiteral("ST_PRECO_VENDA"), QStringLiteral("ST_PRECO_COMPRA"),
           QStringLiteral("ST_PRECO_CUSTO"), QStringLiteral("ST_PRECO_CONTABIL"),
           QStringLiteral("DESCR_TIPOPRODUTO")})) {
    qryDados.SQL().SetText(QStringLiteral("select * from inventarios"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("inventarios");
    qryDados.Ordem = QStringLiteral("id");
    // The apply stops at the first refused row and every change stays in the log.
    DefinirMensagemRecusa(QStringLiteral("Erro"), QStringLiteral("Erro: "));
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
}

TInventario::~TInventario() = default;

// A key that is no number names no inventory.
bool TInventario::FindByKey(const QVariant& Key) {
    return AbrirPorId(QStringLiteral("id"), Key, {QStringLiteral("acodempresa = :acodempresa")},
                      {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TInventario::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.Ordem = Ordem;
    return AbrirDaEmpresa(QStringLiteral("acodempresa"));
}

bool TInventario::CheckExist(const QVariant& Key) { return ExisteId(QStringLiteral("inventarios"), Key); }

TDateTime TInventario::GetDataInventario() { return cdsDados.FieldByName(QStringLiteral("DATA")).AsDateTime(); }

void TInventario::cdsDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    TField& id = DataSet.FieldByName(QStringLiteral("ID"));
    id.SetDisplayFormat(QStringLiteral("000000"));
    id.SetDisplayLabel(QStringLiteral("Código"));
    DataSet.FieldByName(QStringLiteral("DESCRICAO")).SetDisplayLabel(QStringLiteral("Descrição"));
    DataSet.FieldByName(QStringLiteral("DATA")).SetDisplayLabel(QStringLiteral("Data"));
    DataSet.FieldByName(QStringLiteral("OBSERVACOES")).SetDisplayLabel(QStringLiteral("Observações"));
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetVisible(false);
    LigarDetalhes();
}

void TInventario::cdsDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("DESCRICAO"))
        .SetAsString((QStringLiteral("INVENT. EM ") + DateToStr(Date())).toUpper());
    DataSet.FieldByName(QStringLiteral("DATA")).SetAsDateTime(Now());
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
}

void TInventario::LigarDetalhe(const QString&, TClientDataSet& Itens) {
    using namespace dmInventario_impl;
    cdsItens = &Itens;
    Itens.AfterOpen = [this](TDataSet& D) {
        static const QHash<QString, QString> rotulos = {
            {QStringLiteral("ACODPRODUTO"), QStringLiteral("Código")},
            {QStringLiteral("AREFERENCIA"), QStringLiteral("Referência")},
            {QStringLiteral("ACODBARRAS"), QStringLiteral("Cód. Barras")},
            {QStringLiteral("ADESCRICAO"), QStringLiteral("Descrição")},
            {QStringLiteral("QUANT"), QStringLiteral("Qtde")},
            {QStringLiteral("PRECO_VENDA"), QStringLiteral("Preço de Venda")},
            {QStringLiteral("PRECO_COMPRA"), QStringLiteral("Preço de Compra")},
            {QStringLiteral("PRECO_CUSTO"), QStringLiteral("Preço de Custo")},
            {QStringLiteral("PRECO_CONTABIL"), QStringLiteral("Preço Contábil")}};
        for (const auto& Campo : D.Fields()) {
            Campo->SetRequired(false);
            const QString nome = Campo->FieldName().toUpper();
            if (rotulos.contains(nome)) Campo->SetDisplayLabel(rotulos.value(nome));
            if (nome.startsWith(QStringLiteral("PRECO_")) || nome.startsWith(QStringLiteral("ST_PRECO_")))
                Campo->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        }
        for (const char* c : {"ID", "INVENTARIO_ID", "ACODEMPRESA"}) D.FieldByName(QString::fromLatin1(c)).SetVisible(false);
        if (cdsItens->IndexDefs().Count() == 0)
            for (const char* c : Ordenaveis) {
                const QString campo = QString::fromLatin1(c);
                cdsItens->AddIndex(QStringLiteral("idx%1asc").arg(campo), campo);
                cdsItens->AddIndex(QStringLiteral("idx%1desc").arg(campo), campo, ixDescending);
            }
        AtualizarTotais();
    };
    Itens.OnNewRecord = [this](TDataSet& D) { cdsItensNewRecord(D); };
    Itens.BeforePost = [this](TDataSet& D) { cdsItensBeforePost(D); };
    for (TDataSetNotifyEvent* e : {&Itens.AfterInsert, &Itens.AfterEdit, &Itens.AfterPost, &Itens.AfterCancel,
                                   &Itens.AfterDelete, &Itens.AfterClose})
        *e = [this](TDataSet&) { AtualizarTotais(); };
    Itens.OnFilterRecord = [this](TDataSet& D, bool& Aceita) { Aceita = !FFiltro || FFiltro(D); };

    // Live totals: quantity times each price, and the count.
    const char* const nomes[] = {"Sum_Preco_Venda", "Sum_Preco_Compra", "Sum_Preco_Custo", "Sum_Preco_Contabil"};
    if (Itens.Aggregates().Count() == 0) {
        for (int i = 0; i < 4; ++i) {
            TAggregate& soma = Itens.Aggregates().Add(QString::fromLatin1(nomes[i]), QStringLiteral("SUM(VALOR)"));
            const char* preco = Precos[i];
            soma.RowValue = [preco](TDataSet& D) { return QVariant(Numero(D, "QUANT") * Numero(D, preco)); };
        }
        Itens.Aggregates().Add(QStringLiteral("Count"), QStringLiteral("COUNT(*)"));
        Itens.SetAggregatesActive(true);
    }

    for (const char* c : {"ACODPRODUTO", "AREFERENCIA", "ACODBARRAS"}) {
        TField& campo = Itens.FieldByName(QString::fromLatin1(c));
        campo.OnValidate = [this](TField& F) { ValidarProduto(F); };
        campo.OnChange = [this](TField& F) { ProdutoAlterado(F); };
    }
    Itens.FieldByName(QStringLiteral("ACODPRODUTO")).OnSetText = [this](TField& F, const QString& T) {
        ProdutoSetText(F, T);
    };
    TField& quant = Itens.FieldByName(QStringLiteral("QUANT"));
    quant.OnValidate = [](TField& F) {
        if (!F.IsNull() && F.AsFloat() < -0.001)
            throw uAppCore::EValidationError(QStringLiteral("Quantidade deve ser maior ou igual a 0(zero)"));
    };
    quant.OnChange = [this](TField& F) { AtualizarSubtotais(*F.DataSet()); };
    for (const char* p : Precos) {
        TField& preco = Itens.FieldByName(QString::fromLatin1(p));
        preco.OnValidate = [](TField& F) {
            if (!F.IsNull() && F.AsFloat() < -0.001)
                throw uAppCore::EValidationError(QStringLiteral("Valor deve ser maior ou igual a 0(zero)"));
        };
        preco.OnChange = [this](TField& F) { AtualizarSubtotais(*F.DataSet()); };
    }
}

void TInventario::cdsItensNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("QUANT")).SetAsFloat(1);
    for (const char* p : dmInventario_impl::Precos) DataSet.FieldByName(QString::fromLatin1(p)).SetAsFloat(0);
}

// The same product twice in one inventory is refused, and the list goes to
// the item already there, in edit.
void TInventario::cdsItensBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    const QString codigo = DataSet.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
    if (codigo.trimmed().isEmpty()) return;
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    copia.SetIndexFieldNames(QStringLiteral("ACODPRODUTO"));
    if (!copia.Locate(QStringLiteral("ACODPRODUTO"), codigo)) return;
    const QString texto =
        Format(QStringLiteral("Produto: %s (%s) - %s\r\nDetalhes: Já consta no inventário."),
               {codigo, copia.FieldByName(QStringLiteral("AREFERENCIA")).AsString(),
                copia.FieldByName(QStringLiteral("ADESCRICAO")).AsString()});
    cdsItens->Cancel();
    cdsItens->Locate(QStringLiteral("ACODPRODUTO"), codigo);
    cdsItens->Edit();
    throw uAppCore::EValidationError(texto);
}

void TInventario::ProdutoSetText(TField& Campo, const QString& Texto) {
    const bool livre = (Config && Config->GetReferenciaOuCodigo()) || GetLocalConfig().GetUsarCodBarras() ||
                       !Config || Config->GetQtdeDigCodProduto() <= 0;
    if (livre || Texto.trimmed().isEmpty()) {
        Campo.SetAsString(Texto);
        return;
    }
    bool numero = false;
    const qint64 valor = Texto.trimmed().toLongLong(&numero);
    if (!numero) throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
    Campo.SetAsString(QStringLiteral("%1").arg(valor, Config->GetQtdeDigCodProduto(), 10, QChar(u'0')));
}

void TInventario::ValidarProduto(TField& Campo) {
    const QString texto = Campo.AsString().trimmed();
    if (texto.isEmpty()) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from produtos where %1 = ").arg(Campo.FieldName().toLower()) +
                        ParametroTexto(QStringLiteral("codigo"), texto) +
                        QStringLiteral(" and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(texto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->Fields()[0].AsInteger() == 0) throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
}

// Code, reference or barcode typed: the product it names becomes the item's.
void TInventario::ProdutoAlterado(TField& Campo) {
    const bool codigo = Campo.FieldName().compare(QStringLiteral("ACODPRODUTO"), Qt::CaseInsensitive) == 0;
    if (FPesquisandoProduto) return;
    FPesquisandoProduto = true;
    try {
        TDataSet& d = *Campo.DataSet();
        const QString texto = Campo.AsString().trimmed();
        if (!codigo) {
            QString achado;
            if (!texto.isEmpty()) {
                IConsultaPtr q = NovaConsultaNoContexto();
                q->GetSQL().SetText(
                    QStringLiteral("with p as (select * from produtos where %1 = ").arg(Campo.FieldName().toLower()) +
                    ParametroTexto(QStringLiteral("codigo"), texto) +
                    QStringLiteral(" and acodempresa = :acodempresa) select first 1 p.* from p"));
                q->ParamByName(QStringLiteral("codigo")).SetAsString(texto);
                q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
                q->Open();
                if (!q->IsEmpty()) achado = q->FieldByName(QStringLiteral("acodproduto")).AsString();
            }
            TField& cod = d.FieldByName(QStringLiteral("ACODPRODUTO"));
            if (achado.isEmpty())
                cod.Clear();
            else
                cod.SetAsString(achado);
            CodigoAlterado(cod);
        } else {
            CodigoAlterado(Campo);
        }
    } catch (...) {
        FPesquisandoProduto = false;
        throw;
    }
    FPesquisandoProduto = false;
}

void TInventario::CodigoAlterado(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    QVariantMap produto;
    if (!Campo.IsNull() && !Campo.AsString().trimmed().isEmpty()) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select adescricao, areferencia, acodbarras, tipoproduto from produtos "
                                           "where acodproduto = ") +
                            ParametroTexto(QStringLiteral("codigo"), Campo.AsString()) +
                            QStringLiteral(" and acodempresa = :acodempresa"));
        q->ParamByName(QStringLiteral("codigo")).SetAsString(Campo.AsString());
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Open();
        if (!q->IsEmpty())
            for (const char* c : {"adescricao", "areferencia", "acodbarras", "tipoproduto"})
                produto.insert(QString::fromLatin1(c), q->FieldByName(QString::fromLatin1(c)).Value());
    }
    for (const char* c : {"adescricao", "areferencia", "acodbarras", "tipoproduto"}) {
        TField& f = d.FieldByName(QString::fromLatin1(c));
        if (produto.isEmpty())
            f.Clear();
        else
            f.SetValue(produto.value(QString::fromLatin1(c)));
    }
    d.FieldByName(QStringLiteral("DESCR_TIPOPRODUTO"))
        .SetAsString(DescricaoTipoProduto(d.FieldByName(QStringLiteral("TIPOPRODUTO")).AsString()));
    AtualizarSubtotais(d);
}

void TInventario::AtualizarSubtotais(TDataSet& DataSet) {
    using namespace dmInventario_impl;
    if (DataSet.State() != dsInsert && DataSet.State() != dsEdit) return;
    const bool semProduto = DataSet.FieldByName(QStringLiteral("ACODPRODUTO")).IsNull();
    for (const char* p : Precos) {
        const double valor = semProduto ? 0 : Numero(DataSet, "QUANT") * Numero(DataSet, p);
        DataSet.FieldByName(QStringLiteral("ST_") + QString::fromLatin1(p)).SetAsFloat(valor);
    }
}

void TInventario::AtualizarTotais() {
    using namespace dmInventario_impl;
    if (!OnTotaisAlterados || !cdsItens) return;
    auto valor = [this](const char* Nome) {
        TAggregate* a = cdsItens->Aggregates().Find(QString::fromLatin1(Nome));
        return a ? a->Value() : QVariant();
    };
    const QVariant conta = valor("Count");
    OnTotaisAlterados(QString::number(VarIsNull(conta) ? 0 : conta.toInt()), ComoDinheiro(valor("Sum_Preco_Compra")),
                      ComoDinheiro(valor("Sum_Preco_Custo")), ComoDinheiro(valor("Sum_Preco_Venda")),
                      ComoDinheiro(valor("Sum_Preco_Contabil")));
}

void TInventario::Filtrar(const QString& Campo, const QString& Comparador, const QString& Valor) {
    TField& campo = cdsItens->FieldByName(Campo);
    const QString comp = Comparador.trimmed().toLower();
    const QString nome = campo.FieldName();
    const bool numerico = campo.DataType() == ftFloat || campo.DataType() == ftInteger ||
                          campo.DataType() == ftBCD || campo.DataType() == ftFMTBcd ||
                          campo.DataType() == ftSmallint || campo.DataType() == ftLargeint ||
                          campo.DataType() == ftCurrency;
    double numero = 0;
    if (numerico) numero = StrToFloat(Valor);
    FFiltro = [=](TDataSet& D) {
        const TField& f = D.FieldByName(nome);
        int ordem = 0;
        if (comp == u"like") return f.AsString().startsWith(Valor, Qt::CaseInsensitive);
        if (numerico) {
            const double v = f.AsFloat();
            ordem = v < numero ? -1 : (v > numero ? 1 : 0);
        } else {
            ordem = QString::compare(f.AsString(), Valor, Qt::CaseInsensitive);
        }
        if (comp == u"=") return ordem == 0;
        if (comp == u"<>") return ordem != 0;
        if (comp == u"<") return ordem < 0;
        if (comp == u">") return ordem > 0;
        if (comp == u"<=") return ordem <= 0;
        if (comp == u">=") return ordem >= 0;
        return false;
    };
    cdsItens->SetFiltered(false);
    cdsItens->SetFiltered(true);
    AtualizarTotais();
}

void TInventario::RemoverFiltro() {
    FFiltro = nullptr;
    cdsItens->SetFiltered(false);
    AtualizarTotais();
}

void TInventario::ExcluirEmMassa(const std::function<bool(TDataSet&)>& Condicao, const QString& Mensagem,
                                 const QString& Progresso, int Intervalo) {
    FProcessando = true;
    cdsItens->DisableControls();
    if (OnInicioProcesso) OnInicioProcesso(*this);
    try {
        if (OnMensagem) OnMensagem(*this, Mensagem);
        FFiltro = Condicao;
        cdsItens->SetFiltered(false);
        cdsItens->SetFiltered(true);
        cdsItens->SetAggregatesActive(false);
        cdsItens->First();
        const int total = cdsItens->RecordCount();
        int excluidos = 0;
        while (!cdsItens->IsEmpty() && !cdsItens->Eof()) {
            if (!Condicao(*cdsItens)) break;
            cdsItens->Delete();
            ++excluidos;
            if (excluidos % Intervalo == 0 && OnMensagem) OnMensagem(*this, Format(Progresso, {excluidos, total}));
        }
    } catch (...) {
        FFiltro = nullptr;
        cdsItens->SetAggregatesActive(true);
        cdsItens->SetFiltered(false);
        cdsItens->First();
        AtualizarTotais();
        FProcessando = false;
        cdsItens->EnableControls();
        if (OnFimProcesso) OnFimProcesso(*this);
        throw;
    }
    FFiltro = nullptr;
    cdsItens->SetAggregatesActive(true);
    cdsItens->SetFiltered(false);
    cdsItens->First();
    AtualizarTotais();
    FProcessando = false;
    cdsItens->EnableControls();
    if (OnFimProcesso) OnFimProcesso(*this);
}

void TInventario::ExcluirQuantMenorOuIgualAZero() {
    ExcluirEmMassa([](TDataSet& D) { return D.FieldByName(QStringLiteral("QUANT")).AsFloat() <= 0.0001; },
                   QStringLiteral("Aguarde, excluindo itens com quantidade menor ou igual a 0(zero)..."),
                   QStringLiteral("Aguarde, excluindo itens com quantidade menor ou igual a 0(zero)... %d de %d"), 500);
}

namespace {

std::function<bool(TDataSet&)> DoTipo(std::initializer_list<const char*> Tipos) {
    QStringList tipos;
    for (const char* t : Tipos) tipos << QString::fromLatin1(t);
    return [tipos](TDataSet& D) { return tipos.contains(D.FieldByName(QStringLiteral("TIPOPRODUTO")).AsString().trimmed()); };
}

}  // namespace

void TInventario::ExcluirServicos() {
    ExcluirEmMassa(DoTipo({"2", "3"}), QStringLiteral("Aguarde, excluindo itens que são serviços..."),
                   QStringLiteral("Aguarde, excluindo itens são serviços... %d de %d"), 50);
}

void TInventario::ExcluirImobilizados() {
    ExcluirEmMassa(DoTipo({"5"}), QStringLiteral("Aguarde, excluindo itens que são imobilizados..."),
                   QStringLiteral("Aguarde, excluindo itens são imobilizados... %d de %d"), 50);
}

void TInventario::ExcluirConsumo() {
    ExcluirEmMassa(DoTipo({"4"}), QStringLiteral("Aguarde, excluindo itens que são para consumo..."),
                   QStringLiteral("Aguarde, excluindo itens são para consumo... %d de %d"), 50);
}

// A new inventory takes its id from inventarios_idgen; its new items, that id
// and one of their own (the key of later changes before a reload).
void TInventario::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                            TUpdateKind UpdateKind, bool& Applied) {
    using namespace dmInventario_impl;
    TDocumentoBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (UpdateKind == ukDelete && &SourceDS == &qryDados) {
        // The items go with their inventory, and the deletion is audited in
        // the same transaction.
        const QVariant antigo = DeltaDS.FieldByName(QStringLiteral("id")).OldValue();
        IConsultaPtr itens = NovaConsultaNoContexto();
        itens->GetSQL().SetText(QStringLiteral("delete from inventarios_items where inventario_id = :id"));
        itens->ParamByName(QStringLiteral("id")).SetValue(antigo);
        itens->Execute();
        GravarLogSistemaNaTransacao(
            Format(QStringLiteral("Inventário Excluído: Data do Inventário: %s Descrição: %.5d - %s"),
                   {DateTimeToStr(VarToDateTime(DeltaDS.FieldByName(QStringLiteral("data")).OldValue())),
                    antigo.toInt(), VarToStr(DeltaDS.FieldByName(QStringLiteral("descricao")).OldValue())})
                .left(200),
            3, *qryDados.Transaction());
        return;
    }
    if (UpdateKind != ukInsert) return;
    TField& id = DeltaDS.FieldByName(QStringLiteral("id"));
    if (&SourceDS == &qryDados) {
        if (SemValor(id)) id.SetNewValue(ProximoValorGerador(QStringLiteral("inventarios_idgen")));
        FIdCabecalho = id.NewValue().toInt();
    } else if (&SourceDS == &qryItens) {
        if (SemValor(id)) id.SetNewValue(ProximoValorGerador(QStringLiteral("inventarios_items_idgen")));
        TField& inventario = DeltaDS.FieldByName(QStringLiteral("inventario_id"));
        QVariant dono;
        if (DeltaDS.Master()) {
            const TField& mestre = DeltaDS.Master()->FieldByName(QStringLiteral("id"));
            dono = SemValor(mestre) ? mestre.OldValue() : mestre.NewValue();
        }
        if (VarIsNull(dono) || VarIsClear(dono)) dono = FIdCabecalho;
        inventario.SetNewValue(dono);
    }
}
