#include "uTituloBancario.h"

#include "dmBoletos.h"

#include <Currency.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <KitBoletoTitulo.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContasReceber.h>
#include <uAppCoreValidadores.h>
#include <uTypes.h>

#include <QStringList>

void TTituloBancario::Preencher(TKitTitulo& t, TDataSet& d, TAgentesCobranca& Agente, TDBContext Ctx) {
    const auto texto = [&d](const char* Campo) { return d.FieldByName(QLatin1String(Campo)).AsString(); };
    const auto dinheiro = [&d](const char* Campo) { return d.FieldByName(QLatin1String(Campo)).AsCurrency(); };
    const int qtdeDigitos = Agente.GetQtdeDigNossoNumero();
    if (qtdeDigitos < 1)
        throw uTypes::EValidationError(
            QString::fromUtf8("A quantidade de dígitos do nosso número não foi informado ou é inválido."));
    TClientes clientes(nullptr, Ctx);
    if (!clientes.FindByKey(d.FieldByName(QStringLiteral("CLIENTE_ID")).Value()))
        throw uTypes::ERecNotFoundError(QString::fromUtf8("Sacado não informado ou é inválido."));

    t.SetVencimento(DateOf(d.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime()));
    t.DataDocumento = DateOf(d.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    t.NumeroDocumento = texto("DOCUMENTO");
    t.EspecieDoc = Agente.GetEspecie().trimmed().isEmpty() ? QStringLiteral("DM") : Agente.GetEspecie().trimmed();
    t.Aceite = acNao;
    t.DataProcessamento = Date();
    t.SetCarteira(Agente.GetCarteira());
    t.SetParcela(0);
    // The stored number as written, cut to the agent's length; the layout pads it to the bank's.
    t.SetNossoNumero(texto("NOSSO_NUMERO").trimmed().left(qtdeDigitos));

    int dias = 0;
    Currency juros, multa, aberto;
    TContasReceber::CalcularJurosMultaDoRegistro(d, dias, juros, multa, aberto);
    const Currency nominal = dinheiro("VALOR_NOMINAL");
    const Currency abatimento = dinheiro("VR_ABATIMENTO");
    // What the bank should charge: a partial payment and the discount granted are off it; an
    // overdue title carries its interest and fine up to today.
    t.SetValorDocumento(
        ArredondarDinheiroABNT(nominal + juros + multa - dinheiro("DESCONTO") - abatimento - dinheiro("VALOR_PAGO"), 2));
    t.ValorDesconto = Currency();
    t.ValorAbatimento = Currency();

    // The day's interest as the title accrues it, beside the monthly rate it comes from for the
    // layouts that take a rate. Interest already in the value is not charged again: the bank
    // counts from today.
    const double taxaMes = Config ? Config->GetJurosMora() : 0;
    t.ValorMoraJuros = TContasReceber::JurosDoPeriodo(nominal - abatimento, 1, taxaMes);
    // Less than a cent a day is no interest the bank can charge.
    t.TaxaMoraJuros = t.ValorMoraJuros > Currency() ? taxaMes : 0.0;
    t.CodigoMoraJuros = cjValorDia;
    t.DataMoraJuros = !t.TemMoraJuros() ? TDateTime() : dias > 0 ? Date() : t.Vencimento();
    // The company's percentage from the day after the due date; a fine already in the value (a
    // late title's, or one the title keeps) is not charged a second time.
    t.MultaValorFixo = false;
    t.PercentualMulta = multa > Currency() ? 0.0 : Config ? Config->GetPercMulta() : 0.0;
    t.DataMulta = t.PercentualMulta > 0 ? TDateTime(t.Vencimento().Value() + 1) : TDateTime();

    t.SetTipoDiasProtesto(Agente.GetTipoDiasProtesto() != 0 ? diUteis : diCorridos);
    if (Agente.GetDiasProtesto() > 0 && Agente.GetImprimirMsgProtestoAuto()) {
        t.SetDataProtesto(TDateTime(t.Vencimento().Value() + Agente.GetDiasProtesto()));
        t.SetDiasDeProtesto(Agente.GetDiasProtesto());
    }

    TKitSacado& s = t.Sacado;
    s.NomeSacado = clientes.GetNome();
    const QString tipoPessoa = clientes.GetTipo();
    s.CNPJCPF = TBoletosKit::CPFouCNPJ(tipoPessoa == QLatin1String("J") ? clientes.GetCGC() : clientes.GetCPF());
    if (s.CNPJCPF.isEmpty()) s.CNPJCPF = TBoletosKit::CPFouCNPJ(clientes.GetCGC() + clientes.GetCPF());
    s.Logradouro = clientes.GetEndereco();
    s.Numero = clientes.GetNumero() > 0 ? QString::number(clientes.GetNumero()) : QString();
    s.Bairro = clientes.GetBairro();
    s.Cidade = clientes.GetCidade();
    s.UF = clientes.GetUF();
    s.CEP = clientes.GetCEP();
    s.Pessoa = tipoPessoa == QLatin1String("J") ? pJuridica : tipoPessoa == QLatin1String("F") ? pFisica : pOutras;
    const QString email = clientes.GetEmail().trimmed();
    if (TValidador::ValidarEmail(email)) s.Email = email;
    s.Fone = clientes.GetFone();

    t.LocalPagamento = Agente.GetLocalPagamento();
    QStringList mensagens;
    for (const QString& m :
         {Agente.GetMsgProtesto(), Agente.GetMsgInstrucao1(), Agente.GetMsgInstrucao2(), Agente.GetMsgInstrucao3()})
        if (!m.trimmed().isEmpty()) mensagens << m.trimmed();
    if (!mensagens.isEmpty()) t.Mensagem = mensagens;
    // Interest and fine already in the value are told, so the payer sees why it grew.
    if (juros + multa > Currency())
        t.Mensagem << QStringLiteral("Valor atualizado em %1: juros de R$ %2 e multa de R$ %3 de %4 dia(s) de atraso")
                          .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()),
                               FormatCurr(QStringLiteral("#,##0.00"), juros), FormatCurr(QStringLiteral("#,##0.00"), multa))
                          .arg(dias);
    const QVariant venda = d.FieldByName(QStringLiteral("VENDA_ID")).Value();
    if (!VarIsNull(venda)) {
        IConsultaPtr q = NovaConsultaNoContexto(Ctx);
        q->GetSQL().SetText(QStringLiteral("select documento from notas where id = :id"));
        q->ParamByName(QStringLiteral("id")).SetValue(venda);
        q->Open();
        if (!q->Eof())
            t.Mensagem << QStringLiteral("Ref. NF No.: %1 ").arg(q->FieldByName(QStringLiteral("DOCUMENTO")).AsString());
    }
    t.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaRegistrar;
    t.Instrucao1 = Agente.GetCodInstrCob1();
    t.Instrucao2 = Agente.GetCodInstrCob2();
}
