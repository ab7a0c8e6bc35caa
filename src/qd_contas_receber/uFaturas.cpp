#include "uFaturas.h"

#include "uCreditoCliente.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <IB.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmFeriados.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uContaItemGen.h>
#include <uQD_Proc.h>

#include <algorithm>

namespace uFaturas_impl {

const Currency Centavo(0.01);

QVariant DataOuNulo(TDateTime D) { return D.Value() == 0 ? QVariant() : QVariant::fromValue(D); }

}  // namespace uFaturas_impl

using namespace uFaturas_impl;

IConsultaPtr ConsultaFatura(IConnectionSession& Sessao, const QString& Sql, const QVariantMap& Parametros) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(Sql);
    for (auto it = Parametros.begin(); it != Parametros.end(); ++it) q->ParamByName(it.key()).SetValue(it.value());
    return q;
}

QString SufixoParcela(int P, bool Numerico) {
    if (Numerico) return QString::number(P + 1);
    if (P > 25)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível gerar mais de 26 parcelas com desdobramento em letras (A a Z)"));
    return QString(QChar(u'A' + P));
}

QVariantMap PeriodoFatura(TDateTime Inicio, TDateTime Fim) {
    return {{QStringLiteral("dt_ini"), QVariant::fromValue(DateOf(Inicio))},
            {QStringLiteral("dt_fin"), QVariant::fromValue(TDateTime(DateOf(Fim).Value() + 1 - 1.0 / 86400000))}};
}

TFaturaReceber::TFaturaReceber(IConnectionSession& Sessao, bool Servicos) : FSessao(Sessao), FServicos(Servicos) {
    Nova();
}

QString TFaturaReceber::NumeroFatura(const QVariant& Id) {
    return Format(QStringLiteral("%.6d"), {int(VarToInt(Id))});
}

void TFaturaReceber::Nova() {
    FId = QVariant();
    IniciarCabecalho();
    ClienteId = QVariant();
    Status = QStringLiteral("A");
    Assinatura.clear();
    DataFinal = TDateTime();
    VrCreditoUtilizado = Currency();
    VendedorId = QVariant();
    Notas.clear();
    Titulos.clear();
    Parcelas.clear();
    FTitulosGravados.clear();
}

bool TFaturaReceber::Carregar(int Numero) {
    Nova();
    IConsultaPtr q = CarregarCabecalho(FSessao, QStringLiteral("R"), NumeroFatura(Numero),
                                       QStringLiteral(", status, anomeusuario_assinatura, data_final, "
                                                      "vr_credito_utilizado, vendedor_id"));
    if (!q) return false;
    FId = q->FieldByName(QStringLiteral("ID")).AsInteger();
    ClienteId = q->FieldByName(QStringLiteral("CLIENTE_ID")).Value();
    Status = q->FieldByName(QStringLiteral("STATUS")).AsString();
    Assinatura = q->FieldByName(QStringLiteral("ANOMEUSUARIO_ASSINATURA")).AsString();
    DataFinal = q->FieldByName(QStringLiteral("DATA_FINAL")).AsDateTime();
    VrCreditoUtilizado = q->FieldByName(QStringLiteral("VR_CREDITO_UTILIZADO")).AsCurrency();
    VendedorId = q->FieldByName(QStringLiteral("VENDEDOR_ID")).Value();
    CarregarItens();
    return true;
}

void TFaturaReceber::CarregarItens() {
    const QVariantMap id{{QStringLiteral("id"), FId}};
    IConsultaPtr q = ConsultaFatura(FSessao,
                           QStringLiteral("select i.nota_id, i.tipo, n.documento, n.dvenda, coalesce(n.valor_contabil, 0) "
                                          "valor_contabil, coalesce(n.vr_iss, 0) vr_iss, p.numero from faturas_items i "
                                          "left join notas n on (i.nota_id = n.id) left join pedidos p on (n.pedido_id "
                                          "= p.id) where (i.fatura_id = :id) and (i.tipo in ('N', 'S')) order by "
                                          "n.dvenda, n.documento"),
                           id);
    for (q->Open(); !q->Eof(); q->Next()) {
        TNotaFatura n;
        n.NotaId = q->FieldByName(QStringLiteral("NOTA_ID")).AsInteger();
        n.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
        n.Documento = q->FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        n.DVenda = q->FieldByName(QStringLiteral("DVENDA")).AsDateTime();
        const Currency contabil = q->FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
        n.VrIss = q->FieldByName(QStringLiteral("VR_ISS")).AsCurrency();
        n.ValorContabil = FServicos ? contabil : contabil - n.VrIss;
        n.ValorPecas = n.Tipo == QLatin1String("S") ? Currency() : contabil;
        n.ValorServicos = n.Tipo == QLatin1String("S") ? contabil - n.VrIss : Currency();
        n.NumeroPedido = q->FieldByName(QStringLiteral("NUMERO")).Value();
        Notas.push_back(n);
    }
    q = ConsultaFatura(FSessao,
              QStringLiteral("select i.cr_id, c.documento, c.valor_nominal, c.data_emissao from faturas_items i left "
                             "join contasreceber c on (i.cr_id = c.id) where (i.fatura_id = :id) and (i.tipo = 'C') and "
                             "(i.tipofatura = 'R') order by c.data_emissao, c.documento"),
              id);
    for (q->Open(); !q->Eof(); q->Next()) {
        Titulos.push_back(TituloDaConsulta(*q, "CR_ID"));
        FTitulosGravados.push_back(Titulos.back().CrId);
    }
    q = ConsultaFatura(FSessao,
              QStringLiteral("select * from contasreceber where fatura_id = :id order by especie, data_vencto, "
                             "desdobramento"),
              id);
    for (q->Open(); !q->Eof(); q->Next()) {
        TParcelaFatura p;
        const auto texto = [&q](const char* Campo) { return q->FieldByName(QLatin1String(Campo)).AsString(); };
        p.Id = q->FieldByName(QStringLiteral("ID")).AsInteger();
        p.Documento = texto("DOCUMENTO");
        p.Desdobramento = texto("DESDOBRAMENTO");
        p.TipoDoc = texto("TIPO_DOC");
        p.Banco = q->FieldByName(QStringLiteral("BANCO")).Value();
        p.DataEmissao = q->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
        p.DataVencto = q->FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime();
        p.DataVenctoReal = q->FieldByName(QStringLiteral("DATA_VENCTO_REAL")).AsDateTime();
        p.Valor = q->FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
        p.Situacao = texto("SITUACAO");
        p.Especie = texto("ESPECIE");
        p.Observacao = texto("OBSERVACAO");
        p.NossoNumero = q->FieldByName(QStringLiteral("NOSSO_NUMERO")).Value();
        Parcelas.push_back(p);
    }
}

// The columns every note read for an invoice carries, from notas n and pedidos p.
const QString TFaturaReceber::ColunasNota = QStringLiteral(
    "n.id, n.documento, coalesce(n.valor_contabil, 0) valor_contabil, coalesce(n.vr_iss, 0) vr_iss, n.dvenda, "
    "p.numero, n.especie");

TNotaFatura TFaturaReceber::NotaDaConsulta(IConsulta& Q) const {
    TNotaFatura n;
    n.NotaId = Q.FieldByName(QStringLiteral("ID")).AsInteger();
    n.Documento = Q.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    n.DVenda = Q.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    const Currency contabil = Q.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    n.VrIss = Q.FieldByName(QStringLiteral("VR_ISS")).AsCurrency();
    n.Tipo = FServicos && Q.FieldByName(QStringLiteral("ESPECIE")).AsString() == QLatin1String("S") ? QStringLiteral("S")
                                                                                                    : QStringLiteral("N");
    // The value a stored note shows, so that the totals do not change when the invoice is reloaded.
    n.ValorContabil = FServicos ? contabil : contabil - n.VrIss;
    n.ValorPecas = n.Tipo == QLatin1String("S") ? Currency() : contabil;
    n.ValorServicos = n.Tipo == QLatin1String("S") ? contabil - n.VrIss : Currency();
    n.NumeroPedido = Q.FieldByName(QStringLiteral("NUMERO")).Value();
    return n;
}

std::vector<TNotaFatura> TFaturaReceber::PesquisarNotas(TDateTime Inicio, TDateTime Fim) const {
    if (VarIsNull(ClienteId) || VarToStr(ClienteId).trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Escolha um cliente para realizar uma pesquisa!"));
    // Only the invoice's company's notes: another company's note would be collected by the wrong issuer.
    QString sql = QStringLiteral("select distinct ") + ColunasNota +
                  QStringLiteral(
                      " from notas n left join faturas_items fi on (n.id = fi.nota_id) left join pedidos p on "
                      "(n.pedido_id = p.id) where (n.dvenda between :dt_ini and :dt_fin) and (n.tipo = 'S') and "
                      "(n.astatus in ('E', 'T')) and (fi.nota_id is null) and (n.acodcliente = :acodcliente) and "
                      "(n.acodempresa = :acodempresa)");
    if (FServicos) sql += QStringLiteral(" and (n.especie in ('N', 'S'))");
    else if (!Config || Config->GetCodCliente() != 21) sql += QStringLiteral(" and (n.especie <> 'R')");
    sql += QStringLiteral(" order by n.dvenda, n.documento");
    return PesquisarNoPeriodo<TNotaFatura>(
        FSessao, sql, Inicio, Fim, {{QStringLiteral("acodcliente"), ClienteId}, {QStringLiteral("acodempresa"), AcodEmpresa}},
        [this](IConsulta& Q) { return NotaDaConsulta(Q); });
}

std::optional<TNotaFatura> TFaturaReceber::LocalizarNota(int Documento) const {
    IConsultaPtr q = ConsultaFatura(FSessao,
                           QStringLiteral("select first 1 ") + ColunasNota +
                               QStringLiteral(" from notas n left join pedidos p on (n.pedido_id = p.id) where "
                                              "(n.documento = :documento) and (n.tipo = 'S') and (n.astatus in ('E', "
                                              "'T')) and (n.acodempresa = :acodempresa) order by n.id"),
                           {{QStringLiteral("documento"), Documento}, {QStringLiteral("acodempresa"), AcodEmpresa}});
    q->Open();
    if (q->Eof()) return std::nullopt;
    return NotaDaConsulta(*q);
}

std::vector<TTituloFatura> TFaturaReceber::PesquisarTitulos(TDateTime Inicio, TDateTime Fim,
                                                            const QString& Situacao) const {
    if (VarIsNull(ClienteId) || VarToStr(ClienteId).trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Escolha um cliente para realizar uma pesquisa!"));
    return PesquisarNoPeriodo<TTituloFatura>(
        FSessao,
        QStringLiteral("select c.id, c.documento, c.valor_nominal, c.data_emissao from contasreceber c where "
                       "(c.cliente_id = :cliente_id) and (c.data_emissao between :dt_ini and :dt_fin) and (c.status <> "
                       "'B') and (c.status <> 'C') and (c.situacao = :situacao) and (c.acodempresa = :acodempresa) and "
                       "(not (c.id in (select f.cr_id from faturas_items f where f.tipofatura = 'R' and not f.cr_id is "
                       "null))) order by c.data_emissao, c.documento"),
        Inicio, Fim,
        {{QStringLiteral("cliente_id"), ClienteId},
         {QStringLiteral("situacao"), Situacao},
         {QStringLiteral("acodempresa"), AcodEmpresa}},
        [](IConsulta& Q) { return TituloDaConsulta(Q, "ID"); });
}

void TCabecalhoFatura::IniciarCabecalho() {
    Documento.clear();
    Observacao.clear();
    DataEmissao = Date();
    AcodEmpresa = CodigoEmpresaAtual();
    AcodUsuario = CodigoUsuarioAtual();
    VrEntrada = Currency();
}

IConsultaPtr TCabecalhoFatura::CarregarCabecalho(IConnectionSession& Sessao, const QString& TipoFatura,
                                                 const QString& Numero, const QString& Extras) {
    IConsultaPtr q = ConsultaFatura(Sessao,
                                    QStringLiteral("select id, cliente_id, documento, observacao, data_emissao, "
                                                   "acodempresa, acodusuario, vr_entrada") +
                                        Extras +
                                        QStringLiteral(" from faturas where documento = :documento and tipofatura = "
                                                       ":tipofatura"),
                                    {{QStringLiteral("documento"), Numero}, {QStringLiteral("tipofatura"), TipoFatura}});
    q->Open();
    if (q->IsEmpty()) return nullptr;
    Documento = q->FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    Observacao = q->FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    DataEmissao = q->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    AcodEmpresa = q->FieldByName(QStringLiteral("ACODEMPRESA")).AsString();
    AcodUsuario = q->FieldByName(QStringLiteral("ACODUSUARIO")).AsInteger();
    VrEntrada = q->FieldByName(QStringLiteral("VR_ENTRADA")).AsCurrency();
    return q;
}

TTituloFatura TituloDaConsulta(IConsulta& Q, const char* Id) {
    return {Q.FieldByName(QLatin1String(Id)).AsInteger(), Q.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
            Q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(),
            Q.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency()};
}

void TItensFatura::GravarItens(IConnectionSession& Sessao, const QVariant& FaturaId, const QString& TipoFatura,
                               const QString& TipoNotas) const {
    ConsultaFatura(Sessao, QStringLiteral("delete from faturas_items where fatura_id = :id"),
                   {{QStringLiteral("id"), FaturaId}})
        ->Execute();
    const auto inserir = [&](const QVariant& Nota, const QVariant& Titulo, const QString& Tipo, const QString& Recusa) {
        try {
            ConsultaFatura(Sessao,
                           QStringLiteral("insert into faturas_items (fatura_id, nota_id, cr_id, tipo, tipofatura) "
                                          "values (:fatura_id, :nota_id, :cr_id, :tipo, :tipofatura)"),
                           {{QStringLiteral("fatura_id"), FaturaId},
                            {QStringLiteral("nota_id"), Nota},
                            {QStringLiteral("cr_id"), Titulo},
                            {QStringLiteral("tipo"), Tipo},
                            {QStringLiteral("tipofatura"), TipoFatura}})
                ->Execute();
        } catch (const EIBError& e) {
            // The unique keys (or, while the other station has not committed
            // yet, the lock on the key) tell that another invoice holds it.
            if (e.IsUniqueViolation() || e.IsLockConflict() ||
                e.Message().contains(QLatin1String("UNQ_FATURAS_ITEMS"), Qt::CaseInsensitive))
                throw uAppCore::EValidationError(Recusa);
            throw;
        }
    };
    for (const auto& n : Notas)
        inserir(n.NotaId, QVariant(), TipoNotas.isEmpty() ? n.Tipo : TipoNotas,
                QString::fromUtf8("A nota fiscal Nº %1 já foi lançada em outra fatura.").arg(n.Documento));
    for (const auto& t : Titulos)
        inserir(QVariant(), t.CrId, QStringLiteral("C"),
                QString::fromUtf8("O título Nº %1 já foi lançado em outra fatura.").arg(t.Documento));
}

bool TItensFatura::TemNota(int NotaId) const {
    return std::any_of(Notas.begin(), Notas.end(), [NotaId](const TNotaFatura& n) { return n.NotaId == NotaId; });
}

bool TItensFatura::IncluirNota(const TNotaFatura& Nota) {
    if (TemNota(Nota.NotaId)) return false;
    Notas.push_back(Nota);
    return true;
}

bool TItensFatura::IncluirTitulo(const TTituloFatura& Titulo) {
    if (std::any_of(Titulos.begin(), Titulos.end(), [&](const TTituloFatura& t) { return t.CrId == Titulo.CrId; }))
        return false;
    Titulos.push_back(Titulo);
    return true;
}

void TItensFatura::RemoverNota(int NotaId) {
    std::erase_if(Notas, [NotaId](const TNotaFatura& n) { return n.NotaId == NotaId; });
}

void TFaturaReceber::RemoverTitulo(int CrId) {
    if (std::find(FTitulosGravados.begin(), FTitulosGravados.end(), CrId) != FTitulosGravados.end()) {
        // The delete goes at once, as a save would: the same right, and the
        // invoice's company the current one (an invoice loads by its number).
        ExigirDireitoFatura();
        if (AcodEmpresa.trimmed() != CodigoEmpresaAtual())
            throw uAppCore::EValidationError(
                QString::fromUtf8("A fatura %1 é de outra empresa e não pode ser alterada aqui").arg(Documento));
        ConsultaFatura(FSessao,
              QStringLiteral("delete from faturas_items f where (f.cr_id = :cr_id) and (f.fatura_id = :fatura_id) and "
                             "(f.tipofatura = 'R')"),
              {{QStringLiteral("cr_id"), CrId}, {QStringLiteral("fatura_id"), FId}})
            ->Execute();
        std::erase(FTitulosGravados, CrId);
    }
    std::erase_if(Titulos, [CrId](const TTituloFatura& t) { return t.CrId == CrId; });
}

Currency TItensFatura::SomaNotas() const {
    Currency s;
    for (const auto& n : Notas) s += n.ValorContabil;
    return s;
}

Currency TFaturaReceber::SomaIss() const {
    Currency s;
    for (const auto& n : Notas) s += n.VrIss;
    return s;
}

Currency TFaturaReceber::SomaPecas() const {
    Currency s;
    for (const auto& n : Notas) s += n.ValorPecas;
    return s;
}

Currency TFaturaReceber::SomaServicos() const {
    Currency s;
    for (const auto& n : Notas) s += n.ValorServicos;
    return s;
}

Currency TItensFatura::SomaTitulos() const {
    Currency s;
    for (const auto& t : Titulos) s += t.ValorNominal;
    return s;
}

Currency TFaturaReceber::SomaParcelas(const QString& Especie) const {
    Currency s;
    for (const auto& p : Parcelas)
        if (Especie.isEmpty() || p.Especie == Especie) s += p.Valor;
    return s;
}

Currency TFaturaReceber::CalcularResto() const {
    const Currency resto = FServicos ? SomaNotas() - SomaIss() - VrEntrada - SomaParcelas() - VrCreditoUtilizado
                                     : SomaNotas() - SomaTitulos() - VrEntrada - SomaParcelas() - VrCreditoUtilizado;
    return ArredondarDinheiroMeioAcima(resto, 2);
}

QVariant TFaturaReceber::ContaCredito() const {
    if (VarIsNull(ClienteId)) return {};
    TClientes clientes(nullptr, FSessao.Contexto());
    if (!clientes.FindByKey(ClienteId)) return {};
    const int conta = clientes.GetContaCreditoID();
    if (conta <= 0) return {};
    TContas contas(nullptr, FSessao.Contexto());
    return contas.FindByKey(conta) ? QVariant(conta) : QVariant();
}

Currency TFaturaReceber::CreditoDisponivel() const {
    const QVariant conta = ContaCredito();
    if (VarIsNull(conta)) return {};
    TContas contas(nullptr, FSessao.Contexto());
    contas.FindByKey(conta);
    const Currency disponivel =
        contas.GetSaldo() - TContas::ObterCreditoUtilizado(int(VarToInt(ClienteId)), FId.isNull() ? 0 : int(VarToInt(FId)));
    return disponivel > Currency() ? disponivel : Currency();
}

void TFaturaReceber::ValidarCreditoUtilizado(Currency Valor) const {
    if (Valor <= Centavo || VarIsNull(ClienteId) || !TClientes(nullptr, FSessao.Contexto()).CheckExist(ClienteId))
        return;
    if (VarIsNull(ContaCredito()))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Conta crédito não encontrada ou não está ligado ao cliente"));
    const Currency disponivel = CreditoDisponivel();
    if (Valor > disponivel)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O crédito digitado para ser utilizado na fatura e maior que o saldo disponível: R$ ") +
            FormatCurr(QStringLiteral("###,###,##0.00"), disponivel));
}

void TFaturaReceber::GerarParcelas(const std::vector<TContaItemGen>& Linhas, const TRespostaParcelas& Resposta,
                                   const QString& Especie) {
    const QString numero = EhNova() ? QString() : NumeroFatura(FId);
    std::vector<TParcelaFatura> novas;
    for (const TContaItemGen& l : Linhas) {
        TParcelaFatura p;
        p.TipoDoc = l.TipoDoc;
        p.Banco = l.CodBanco;
        p.DataEmissao = DataEmissao;
        p.DataVencto = DateOf(l.DataVencimento);
        p.DataVenctoReal = TFeriados::ProximoDiaUtil(TDateTime(p.DataVencto.Value() - 1));
        p.Valor = l.Valor;
        p.Situacao = Resposta.Situacao;
        p.Especie = Especie;
        p.Observacao = (FServicos ? QStringLiteral("Titulo ref. a NF/Fat. No.: ")
                                  : QStringLiteral("Titulo referente a Nota Fiscal/Fatura No.: ")) +
                       numero;
        p.Agencia = Resposta.Agencia;
        p.ContaNo = Resposta.ContaNo;
        p.ChequeNo = Resposta.ChequeNo;
        p.ChequeC3 = Resposta.ChequeC3;
        if (!Resposta.EmitChqId.isNull() && VarToInt(Resposta.EmitChqId) > 0) p.EmitChqId = Resposta.EmitChqId;
        p.AcabouDeGerar = true;
        if (p.TipoDoc == QLatin1String("B")) {
            TAgentesCobranca agente(nullptr, FSessao.Contexto());
            const QVariant codigo = VarIsNull(l.CodAgente) ? Resposta.AgenteCobranca : l.CodAgente;
            if (VarIsNull(codigo) || !agente.FindByKey(codigo))
                throw uAppCore::EValidationError(QString::fromUtf8(
                    "Agente de cobrança não informado corretamente, verifique e tente novamente."));
            int nosso = 0;
            agente.ReservarNossoNumero(1, nosso);
            p.AgenteCobrancaId = agente.GetCodigo();
            p.NossoNumero = nosso;
            p.Banco = agente.GetCodBanco();
            p.Agencia = agente.GetAgencia() + agente.GetDigAgencia();
            p.ContaNo = agente.GetConta() + agente.GetDigConta();
        }
        novas.push_back(p);
    }
    if (Especie.isEmpty()) Parcelas.clear();
    Parcelas.insert(Parcelas.end(), novas.begin(), novas.end());
    LetrarParcelas();
}

void TFaturaReceber::LetrarParcelas() {
    std::stable_sort(Parcelas.begin(), Parcelas.end(), [](const TParcelaFatura& a, const TParcelaFatura& b) {
        if (a.Especie != b.Especie) return a.Especie < b.Especie;
        return a.DataVencto.Value() < b.DataVencto.Value();
    });
    int i = 0;
    for (std::size_t k = 0; k < Parcelas.size(); ++k) {
        if (k > 0 && Parcelas[k].Especie != Parcelas[k - 1].Especie) i = 0;
        Parcelas[k].Desdobramento = SufixoParcela(i++, false);
    }
}

void TFaturaReceber::RemoverParcelas(const QString& Especie) {
    const auto daEspecie = [&Especie](const TParcelaFatura& p) { return Especie.isEmpty() || p.Especie == Especie; };
    if (std::any_of(Parcelas.begin(), Parcelas.end(),
                    [&](const TParcelaFatura& p) { return daEspecie(p) && !p.AcabouDeGerar; }))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível excluir uma duplicata que não tenha sido gerada agora."));
    std::erase_if(Parcelas, daEspecie);
}

void TFaturaReceber::ExigirDireitoFatura() {
    ExigirDireitoNomeado(QStringLiteral("LAN_FATURASRECE"), &TPermissoes::PodeAcessar);
}

void TFaturaReceber::Gravar() {
    ExigirDireitoFatura();
    // A failed write is rolled back by the caller: the invoice in memory
    // must not look stored then, so that a second try inserts again.
    const QVariant id = FId;
    const QString documento = Documento;
    const std::vector<TParcelaFatura> parcelas = Parcelas;
    const std::vector<int> gravados = FTitulosGravados;
    try {
        GravarTudo();
    } catch (...) {
        FId = id;
        Documento = documento;
        Parcelas = parcelas;
        FTitulosGravados = gravados;
        throw;
    }
}

void TFaturaReceber::GravarTudo() {
    if (VarIsNull(ClienteId) || !TClientes(nullptr, FSessao.Contexto()).CheckExist(ClienteId))
        throw uAppCore::EValidationError(QStringLiteral("Cliente não cadastrado"));
    QVariantMap cabecalho{{QStringLiteral("cliente_id"), ClienteId},
                          {QStringLiteral("observacao"), Observacao.left(80).toUpper()},
                          {QStringLiteral("data_emissao"), QVariant::fromValue(DateOf(DataEmissao))},
                          {QStringLiteral("acodempresa"), AcodEmpresa},
                          {QStringLiteral("acodusuario"), AcodUsuario},
                          {QStringLiteral("status"), Status},
                          {QStringLiteral("assinatura"), Assinatura.left(30)},
                          {QStringLiteral("vr_entrada"), QVariant::fromValue(VrEntrada)},
                          {QStringLiteral("data_final"), DataOuNulo(DataFinal)},
                          {QStringLiteral("vr_credito"), QVariant::fromValue(VrCreditoUtilizado)},
                          {QStringLiteral("vendedor_id"), VendedorId}};
    if (EhNova()) {
        IConsultaPtr g = ConsultaFatura(FSessao, QStringLiteral("select gen_id(FATURA_IDGEN, 1) from rdb$database"), {});
        g->Open();
        const int id = g->Fields()[0].AsInteger();
        cabecalho.insert(QStringLiteral("id"), id);
        cabecalho.insert(QStringLiteral("documento"), NumeroFatura(id));
        ConsultaFatura(FSessao,
              QStringLiteral("insert into faturas (id, documento, cliente_id, observacao, data_emissao, acodempresa, "
                             "acodusuario, status, anomeusuario_assinatura, vr_entrada, data_final, tipofatura, "
                             "vr_credito_utilizado, vendedor_id) values (:id, :documento, :cliente_id, :observacao, "
                             ":data_emissao, :acodempresa, :acodusuario, :status, :assinatura, :vr_entrada, "
                             ":data_final, 'R', :vr_credito, :vendedor_id)"),
              cabecalho)
            ->Execute();
        FId = id;
        Documento = NumeroFatura(id);
        for (auto& p : Parcelas)
            if (p.Observacao.endsWith(QLatin1String(": "))) p.Observacao += Documento;
    } else {
        cabecalho.insert(QStringLiteral("id"), FId);
        cabecalho.remove(QStringLiteral("acodempresa"));
        cabecalho.remove(QStringLiteral("acodusuario"));
        ConsultaFatura(FSessao,
              QStringLiteral("update faturas set cliente_id = :cliente_id, observacao = :observacao, data_emissao = "
                             ":data_emissao, status = :status, anomeusuario_assinatura = :assinatura, vr_entrada = "
                             ":vr_entrada, data_final = :data_final, vr_credito_utilizado = :vr_credito, vendedor_id = "
                             ":vendedor_id where id = :id"),
              cabecalho)
            ->Execute();
    }
    GravarItens();
    for (auto& p : Parcelas)
        if (VarIsNull(p.Id)) GravarParcela(p);
}

void TFaturaReceber::GravarItens() {
    TItensFatura::GravarItens(FSessao, FId, QStringLiteral("R"));
    FTitulosGravados.clear();
    for (const auto& t : Titulos) FTitulosGravados.push_back(t.CrId);
}

void TFaturaReceber::GravarParcela(TParcelaFatura& P) {
    P.Documento = Format(QStringLiteral("F%.6d"), {int(VarToInt(FId))}) + (FServicos ? P.Especie : QString());
    QVariant conta;
    if (FServicos) {
        TContas contas(nullptr, FSessao.Contexto());
        if (!contas.FindByCliente(ClienteId))
            throw uAppCore::EValidationError(
                QStringLiteral("Erro: O cliente ainda não tem conta, não foi possível atualizar o saldo."));
        conta = contas.GetID();
    }
    const int id = NovoIdTitulo(FSessao);
    try {
        ConsultaFatura(FSessao,
              QStringLiteral("insert into contasreceber (id, fatura_id, documento, tipo_doc, cliente_id, banco, "
                             "data_emissao, data_vencto, data_vencto_real, status, valor_nominal, valor_original, "
                             "observacao, juros, multa, desconto, situacao, acodempresa, desdobramento, lenviarconta, "
                             "agencia, conta_no, cheque_no, emit_chq_id, cheque_c3, nosso_numero, agente_cobranca_id, "
                             "especie, conta_id, data_hora_atual) values (:id, :fatura_id, :documento, :tipo_doc, "
                             ":cliente_id, :banco, :data_emissao, :data_vencto, :data_vencto_real, 'A', :valor, :valor, "
                             ":observacao, 0, 0, 0, :situacao, :acodempresa, :desdobramento, 'T', :agencia, :conta_no, "
                             ":cheque_no, :emit_chq_id, :cheque_c3, :nosso_numero, :agente, :especie, :conta_id, "
                             ":agora)"),
              {{QStringLiteral("id"), id},
               {QStringLiteral("fatura_id"), FId},
               {QStringLiteral("documento"), P.Documento},
               {QStringLiteral("tipo_doc"), P.TipoDoc},
               {QStringLiteral("cliente_id"), ClienteId},
               {QStringLiteral("banco"), P.Banco},
               {QStringLiteral("data_emissao"), QVariant::fromValue(DateOf(P.DataEmissao))},
               {QStringLiteral("data_vencto"), QVariant::fromValue(P.DataVencto)},
               {QStringLiteral("data_vencto_real"), QVariant::fromValue(P.DataVenctoReal)},
               {QStringLiteral("valor"), QVariant::fromValue(P.Valor)},
               {QStringLiteral("observacao"), P.Observacao.left(80)},
               {QStringLiteral("situacao"), P.Situacao},
               {QStringLiteral("acodempresa"), AcodEmpresa},
               {QStringLiteral("desdobramento"), P.Desdobramento},
               {QStringLiteral("agencia"), P.Agencia.isEmpty() ? QVariant() : QVariant(P.Agencia)},
               {QStringLiteral("conta_no"), P.ContaNo.isEmpty() ? QVariant() : QVariant(P.ContaNo)},
               {QStringLiteral("cheque_no"), P.ChequeNo.isEmpty() ? QVariant() : QVariant(P.ChequeNo)},
               {QStringLiteral("emit_chq_id"), P.EmitChqId},
               {QStringLiteral("cheque_c3"), P.ChequeC3.isEmpty() ? QVariant() : QVariant(P.ChequeC3)},
               {QStringLiteral("nosso_numero"), P.NossoNumero},
               {QStringLiteral("agente"), P.AgenteCobrancaId},
               {QStringLiteral("especie"), P.Especie.isEmpty() ? QVariant() : QVariant(P.Especie)},
               {QStringLiteral("conta_id"), conta},
               {QStringLiteral("agora"), QVariant::fromValue(Now())}})
            ->Execute();
    } catch (const EDatabaseError& e) {
        if (e.Message().contains(QLatin1String("ECR_DOC_REPET"), Qt::CaseInsensitive))
            throw uAppCore::EValidationError(QString::fromUtf8("Já existe um documento cadastrado com o mesmo número"));
        throw;
    }
    P.Id = id;
    if (FServicos && (P.Valor > Centavo || P.Valor < -Centavo)) {
        const QString descricao = GetLocalConfig().GetObsCpCrParaContas() && !P.Observacao.isEmpty()
                                      ? QStringLiteral("CR ") + P.Documento + QStringLiteral(": ") + P.Observacao
                                      : QString::fromUtf8("CR DOC Nº ") + P.Documento;
        MovimentarConta(conta, true, P.Valor, descricao);
    }
}

void TFaturaReceber::MovimentarConta(const QVariant& ContaId, bool Credito, Currency Valor, const QString& Descricao) {
    TContas contas(nullptr, FSessao.Contexto());
    contas.Direito = QStringLiteral("LAN_FATURASRECE");
    if (!contas.FindByKey(ContaId))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Conta crédito não encontrada ou não está ligado ao cliente"));
    if (Credito) contas.Creditar(Descricao, CodigoUsuarioAtual(), Valor, Now(), QVariant(), QVariant());
    else contas.Debitar(Descricao, CodigoUsuarioAtual(), Valor, Now(), QVariant(), QVariant());
}

void TFaturaReceber::Finalizar(const QString& Supervisor) {
    ExigirDireitoFatura();
    ValidarCreditoUtilizado(VrCreditoUtilizado);
    const QString status = Status, assinatura = Assinatura;
    const TDateTime dataFinal = DataFinal;
    try {
        FinalizarNaTransacao(Supervisor);
    } catch (...) {
        Status = status;
        Assinatura = assinatura;
        DataFinal = dataFinal;
        throw;
    }
}

void TFaturaReceber::FinalizarNaTransacao(const QString& Supervisor) {
    Assinatura = Supervisor;
    DataFinal = Date();
    Status = QStringLiteral("F");
    const QString numero = NumeroFatura(FId);
    const bool clienteExiste = TClientes(nullptr, FSessao.Contexto()).CheckExist(ClienteId);
    const auto contaCredito = [this] {
        const QVariant conta = ContaCredito();
        if (VarIsNull(conta))
            throw uAppCore::EValidationError(
                QString::fromUtf8("Conta crédito não encontrada ou não está ligado ao cliente"));
        return conta;
    };
    if (VrCreditoUtilizado > Centavo && clienteExiste)
        MovimentarConta(contaCredito(), false, VrCreditoUtilizado,
                        QString::fromUtf8("RETIRADA CRÉDITO - FATURA Nº ") + numero);
    // Titles worth more than the notes leave a surplus the customer keeps as credit.
    const Currency notas = SomaNotas(), saldo = SomaTitulos();
    if (saldo - notas > Currency(0.001)) {
        const Currency deposito = saldo + VrCreditoUtilizado - notas;
        if (deposito > Centavo)
            MovimentarConta(contaCredito(), true, deposito, QString::fromUtf8("DEP. CREDITO PELA FATURA Nº ") + numero);
    }
    const Currency parcelas = SomaParcelas();
    if (!Config || !Config->GetControlarCredito()) {
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8("Baixa na Fatura CR (FATURA Nº %.6d): Conta do cliente não atualizada porque o "
                                     "sistema está configurado para não controlar credito"),
                   {int(VarToInt(FId))}),
            2, FSessao.GetTransaction());
    } else if (parcelas > Centavo) {
        TContas contas(nullptr, FSessao.Contexto());
        if (contas.FindByCliente(ClienteId))
            MovimentarConta(contas.GetID(), true, parcelas, QString::fromUtf8("LANC. CR PELA FATURA Nº ") + numero);
    }
    Gravar();
}

void TFaturaReceber::Excluir() {
    ExigirDireitoFatura();
    // Opening the screen is not the right to delete what it shows.
    ExigirDireitoNomeado(QStringLiteral("LAN_FATURASRECE"), &TPermissoes::PodeExcluir);
    if (EhNova()) return;
    // The credit leaves the customer's account only when the invoice is
    // finalised; giving back what an open invoice merely reserved would
    // credit money that never left.
    if (Finalizada() && VrCreditoUtilizado > Currency()) {
        const QVariant conta = ContaCredito();
        if (!VarIsNull(conta))
            MovimentarConta(conta, true, VrCreditoUtilizado,
                            QString::fromUtf8("DEV. CRED. FATURA EXC. Nº ") + NumeroFatura(FId));
    }
    ConsultaFatura(FSessao, QStringLiteral("delete from faturas where id = :id"), {{QStringLiteral("id"), FId}})->Execute();
    Nova();
}
