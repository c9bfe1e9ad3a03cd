// SPDX-License-Identifier: GPL-3.0-or-later
// The questions that preparing the chosen sheet asks, as form fields asked beforehand: their
// texts and defaults are the module's (kalemtas.questions), and their answers are the
// preparation's replies, in the order asked. A Yes/No question is answered "evet" or "hayır".

function field(question, index, value) {
    const id = 'question-' + index;
    const holder = document.createElement('div');
    holder.className = 'field';
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = question.prompt;
    holder.append(label);
    let input;
    if (question.yesNo) {
        input = document.createElement('select');
        for (const [answer, text] of [['evet', 'Evet'], ['hayır', 'Hayır']]) {
            const option = document.createElement('option');
            option.value = answer;
            option.textContent = text;
            input.append(option);
        }
        input.value = value === 'evet' ? 'evet' : 'hayır';
    } else {
        input = document.createElement('input');
        input.type = 'text';
        input.autocomplete = 'off';
        input.value = value ?? question.defaultText;
    }
    input.id = id;
    input.dataset.prompt = question.prompt;
    holder.append(input);
    return holder;
}

// The value a field shows and the preparation is given: a Yes/No question is "evet" or "hayır".
function answerOf(question, value) {
    if (question.yesNo) {
        return value === 'evet' ? 'evet' : 'hayır';
    }
    return value ?? question.defaultText;
}

function sameQuestion(input, question) {
    return input.dataset.prompt === question.prompt
        && (input.tagName === 'SELECT') === question.yesNo;
}

export class Questions {
    // `changed` is called when the teacher changes an answer, after the questions follow it.
    constructor(kalemtas, changed = () => {}) {
        this.kalemtas = kalemtas;
        this.fieldset = document.getElementById('questions');
        this.holder = document.getElementById('question-fields');
        this.choices = null;
        this.showing = false;
        // The answers typed for these choices, by question: one that goes with the answer it
        // follows comes back with it.
        this.given = new Map();
        this.holder.addEventListener('input', (event) => {
            event.target.removeAttribute('aria-invalid');
        });
        this.holder.addEventListener('change', () => {
            // A field being taken away may report its change as it goes: it is asked no more.
            if (this.showing) {
                return;
            }
            if (this.choices) {
                this.show(this.choices);
            }
            changed();
        });
    }

    // The questions that these choices and the answers given so far lead to, each with the
    // answer typed before for the same question, else the remembered one, else its default. A
    // question that follows an answer appears once that answer is given: the trial runs again
    // with the fields' answers until they ask nothing new. Returns the refusal, if the choices
    // have one.
    show(choices, rememberedAnswers = []) {
        if (JSON.stringify(choices) !== JSON.stringify(this.choices)) {
            this.given = new Map();
        }
        this.choices = choices;
        for (const input of this.inputs()) {
            this.given.set(input.dataset.prompt, input.value);
        }
        let answers = [];
        let asked = null;
        // Each round settles at least one more question; a preparation asks only a few.
        for (let round = 0; round < 32; ++round) {
            asked = this.kalemtas.questions({...choices, answers, seed: 0, teacher: '', date: ''});
            if (!asked.ok) {
                break;
            }
            const next = asked.questions.map((question, i) => answerOf(
                question, this.given.get(question.prompt) ?? rememberedAnswers[i]));
            const settled = next.length === answers.length
                && next.every((answer, i) => answer === answers[i]);
            answers = next;
            if (settled) {
                break;
            }
        }
        this.showFields(asked.ok ? asked.questions : [], answers);
        return asked.ok ? '' : asked.message;
    }

    // Keeps the fields of the questions that stay as they are (and the teacher's place in
    // them), and puts the new questions after them.
    showFields(questions, answers) {
        const inputs = this.inputs();
        let kept = 0;
        while (kept < inputs.length && kept < questions.length
               && sameQuestion(inputs[kept], questions[kept])) {
            ++kept;
        }
        if (kept === inputs.length && kept === questions.length) {
            return;
        }
        const focused = inputs.indexOf(document.activeElement);
        this.showing = true;
        try {
            while (this.holder.children.length > kept) {
                this.holder.lastElementChild.remove();
            }
            for (let i = kept; i < questions.length; ++i) {
                this.holder.append(field(questions[i], i, answers[i]));
            }
        } finally {
            this.showing = false;
        }
        this.fieldset.hidden = questions.length === 0;
        if (focused >= kept) {
            this.inputs()[focused]?.focus();
        }
    }

    // After a refused preparation: the first answer it does not take is marked and focused,
    // the refusal read with it, so that the teacher sees which one to mend.
    markNotTaken(request) {
        const asked = this.kalemtas.questions({...request, seed: 0, teacher: '', date: ''});
        const input = asked.ok && asked.notTaken !== null ? this.inputs()[asked.notTaken] : null;
        if (input) {
            input.setAttribute('aria-invalid', 'true');
            input.setAttribute('aria-describedby', 'message');
            input.focus();
        }
    }

    clearMarks() {
        for (const input of this.inputs()) {
            input.removeAttribute('aria-invalid');
            input.removeAttribute('aria-describedby');
        }
    }

    // Puts the answers in the fields, in the order asked (a code's answers, as its sheet used
    // them).
    take(answers) {
        this.inputs().forEach((input, i) => {
            if (i < answers.length) {
                input.value = answers[i];
            }
        });
    }

    inputs() {
        return [...this.holder.querySelectorAll('input, select')];
    }

    answers() {
        return this.inputs().map((input) => input.value);
    }
}
